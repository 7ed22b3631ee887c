#include "exams/csv_questions.h"

#include <gtest/gtest.h>

#include "support/imported_questions.h"

namespace volandra {
namespace {

using Found = std::vector<std::string>;

Found Read(std::string_view csv) {
  std::vector<TestFileProblem> errors;
  ImportedQuestions read = ReadCsvQuestions(Utf8Lines(TextLines(csv), errors));
  read.errors.insert(read.errors.begin(), errors.begin(), errors.end());
  return Described(read);
}

TEST(CsvQuestionsTest, RowsBecomeQuestions) {
  const struct {
    const char* csv;
    Found found;
  } cases[] = {
      {"Capital of Alabama?,Montgomery,Mobile,Selma\r\n",
       {"1: Capital of Alabama? = Montgomery ~ Mobile ~ Selma"}},
      // The header row, with a mark before it as spreadsheets save "CSV UTF-8".
      {"\xEF\xBB\xBFQuestion,Right,Wrong\nA?,a,b\n", {"2: A? = a ~ b"}},
      {"questions;right;wrong\nA?;a;b\n", {"2: A? = a ~ b"}},
      // Semicolons as European spreadsheets write them, commas inside the cells.
      {"Question;Right;Wrong\nCapital, please?;Montgomery, AL;Mobile, AL\n",
       {"2: Capital, please? = Montgomery, AL ~ Mobile, AL"}},
      {"sep=;\nA, b?;a;b\n", {"2: A, b? = a ~ b"}},
      {"A?\ta\tb\n", {"1: A? = a ~ b"}},
      // Quotes hold separators, doubled quotes and line breaks, which start question lines.
      {"\"Say \"\"hi\"\", then\",\"a, b\",c\n", {"1: Say \"hi\", then = a, b ~ c"}},
      {"\"First line\nsecond line\",a,b\nNext?,c,d\n",
       {"1: First line /@2 second line =@2 a ~@2 b", "3: Next? = c ~ d"}},
      // Empty rows and the empty cells that pad a row to the widest are no questions or answers.
      {"A?,a,b,,\n\n,,,\nB?,c,d\n", {"1: A? = a ~ b", "4: B? = c ~ d"}},
      {"A?,a,b\n\"B?,c,d\n",
       {"1: A? = a ~ b", "error 2: the quoted cell that begins here is never closed."}},
      {"\"A\"?,a\n",
       {"1: A = a",
        "error 1: text follows the closing quote of a cell; a quote inside a quoted "
        "cell is written twice (\"\")."}},
      {"A?\n", {"1: A?", "error 1: the row has a question and no answers."}},
      {"A?,\"a\nb\",c\n",
       {"1: A? = a\nb ~@2 c", "error 1: an answer holds a line break; a choice is one line."}},
      {"A?,a,b\nB\xE9?,c,d\n",
       {"1: A? = a ~ b", "error 2: the line is not UTF-8 text; save the file as UTF-8."}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.csv), c.found) << c.csv;
}

}  // namespace
}  // namespace volandra
