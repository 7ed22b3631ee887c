// The checks every import shares, through the simplest reader, and the test file written.

#include "exams/imported_test.h"

#include <gtest/gtest.h>

#include "exams/csv_questions.h"
#include "exams/tst_writer.h"
#include "support/imported_questions.h"

namespace volandra {
namespace {

// The test file made of the CSV, then each problem as "error 3: words" or "warning 3: words".
std::string Imported(std::string_view csv, std::string_view title = "T") {
  // Lines that are not UTF-8 are reported here, apart from the errors that the CSV reader returns
  // with its questions.
  std::vector<TestFileProblem> errors;
  ImportedQuestions read = ReadCsvQuestions(Utf8Lines(TextLines(csv), errors));
  // The two lists must be joined before MakeImportedTest, which is handed the questions by move;
  // the encoding errors go in front.
  read.errors.insert(read.errors.begin(), errors.begin(), errors.end());
  const ImportOutcome outcome = MakeImportedTest({0, std::string(title)}, std::move(read));
  // With no test made the text starts empty, so a refused import shows its problems alone.
  std::string text = outcome.test ? TestFileText(*outcome.test) : "";
  for (const TestFileProblem& e : outcome.errors) {
    text += "error " + std::to_string(e.line) + ": " + e.words + "\n";
  }
  for (const TestFileProblem& w : outcome.warnings) {
    text += "warning " + std::to_string(w.line) + ": " + w.words + "\n";
  }
  return text;
}

TEST(ImportedTestTest, TheTestFileWritten) {
  // The first 68 characters end at "has"; adding " Montgomery" would make 79, past the limit of
  // 73, so the break falls before that word.
  const std::string long_question =
      "Which state, admitted to the Union in 1819 as the twenty-second, has Montgomery as its "
      "capital and the yellowhammer as its state bird?";
  // In the file expected, the first line holds the quoted title, the number of questions and the
  // number of choices: two questions of two answers give 2,2. Each question line begins with a
  // backslash and the last one also ends with one; the right answer follows first. Warnings about
  // characters come in the order of their code points, not of their places in the text.
  const struct {
    std::string csv;
    std::string title;
    std::string file;
  } cases[] = {
      {"A?,a,b\nB?,c,d\n", "Capitals, 1986",
       "\"Capitals, 1986\",2,2\r\n\\A?\\\r\na\r\nb\r\n\\B?\\\r\nc\r\nd\r\n"},
      // Blanks at the ends go; each line of the cell is a question line.
      {"\"  Two\n  lines  \",  a  , b \n", "T", "\"T\",1,2\r\n\\Two\r\n\\lines\\\r\na\r\nb\r\n"},
      // A long line is broken at blanks into lines of at most 73 characters.
      {"\"" + long_question + "\",Alabama,Georgia\n", "T",
       "\"T\",1,2\r\n\\Which state, admitted to the Union in 1819 as the twenty-second, has\r\n"
       "\\Montgomery as its capital and the yellowhammer as its state bird?\\\r\nAlabama\r\n"
       "Georgia\r\n"},
      // The PC's own accents and signs are kept, in UTF-8.
      {"Caf\xC3\xA9 \xC2\xBD?,\xC3\xB1,\xE2\x95\x94\n", "T",
       "\"T\",1,2\r\n\\Caf\xC3\xA9 \xC2\xBD?\\\r\n\xC3\xB1\r\n\xE2\x95\x94\r\n"},
      {"\xE2\x80\x9CQuoted\xE2\x80\x9D \xE2\x80\x93 \xE4\xB8\xAD?,a,b\n", "T",
       "\"T\",1,2\r\n\\\"Quoted\" - ??\\\r\na\r\nb\r\n"
       "warning 1: \xE2\x80\x93 (U+2013) is not in code page 437: the test has - instead.\n"
       "warning 1: \xE2\x80\x9C (U+201C) is not in code page 437: the test has \" instead.\n"
       "warning 1: \xE2\x80\x9D (U+201D) is not in code page 437: the test has \" instead.\n"
       "warning 1: \xE4\xB8\xAD (U+4E2D) is not in code page 437: the test has ? instead.\n"},
      {"A\x07?,a,b\n", "T",
       "\"T\",1,2\r\n\\A??\\\r\na\r\nb\r\nwarning 1: U+0007 is not in code page 437: the test has "
       "? "
       "instead.\n"},
      {"A?,a,b\n", "Say \"hi\"",
       "\"Say 'hi'\",1,2\r\n\\A?\\\r\na\r\nb\r\nwarning 0: the title's double quotes become single "
       "ones: a test file's title ends at a double quote.\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Imported(c.csv, c.title), c.file) << c.csv;
}

// With answer counts of 3, 2 and 3 the second question is the odd one. With counts of 2 and 3
// neither leads, and the first question's 2 is taken as the test's.
TEST(ImportedTestTest, WhatATestCannotHoldIsAnErrorAtItsLine) {
  // Six short lines stay six question lines, one over the limit of 5; they are not joined to fit.
  const std::string six_lines = "\"1\n2\n3\n4\n5\n6\",a,b\n";
  const struct {
    std::string csv;
    std::string errors;
  } cases[] = {
      // The count most questions have is the test's.
      {"A?,a,b,c\nB?,a,b\nC?,a,b,c\n",
       "error 2: the question has 2 answers where most have 3; a test has one number of "
       "choices.\n"},
      {"A?,a,b\nB?,a,b,c\n",
       "error 2: the question has 3 answers where most have 2; a test has one number of "
       "choices.\n"},
      {"C:\\TESTS?,a,b\n",
       "error 1: the question holds a backslash, which ends a question's text in a test file.\n"},
      {"A?,\\a,b\n",
       "error 1: the right answer begins with a backslash, which makes a question line of it in a "
       "test file.\n"},
      {"A?,a,,b\n", "error 1: wrong answer 1 is empty.\n"},
      {",a,b\n", "error 1: the question has no text.\n"},
      {six_lines,
       "error 1: the question takes 6 lines of at most 73 characters; a test question holds 5.\n"},
      {"", "error 1: the file holds no questions.\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Imported(c.csv), c.errors) << c.csv;
  // The loop adds 27 answer cells, one right and 26 wrong. The limit of 26 counts the right answer
  // too, so this is the smallest number refused.
  std::string many = "A?";
  for (int i = 0; i < 27; ++i) many += ",x";
  EXPECT_EQ(Imported(many + "\n"),
            "error 1: the question has 27 answers; a test question holds 26.\n");
}

// Unlike a long question, an answer of 80 characters is not broken into lines. It is written
// whole, and the problem is a warning, so the test file is still made.
TEST(ImportedTestTest, AnswersLongerThanALineAreWarnedOf) {
  EXPECT_EQ(Imported("A?," + std::string(80, 'x') + ",b\n"),
            "\"T\",1,2\r\n\\A?\\\r\n" + std::string(80, 'x') +
                "\r\nb\r\nwarning 1: the right answer is 80 characters; printed and screen lines "
                "take 73.\n");
}

}  // namespace
}  // namespace volandra
