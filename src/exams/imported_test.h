#pragma once
// Questions read from the formats of spreadsheets and learning platforms (CSV, GIFT, Aiken), and
// the test made of them. The readers only take the questions apart; what a test file can hold is
// checked here, once for all of them: one number of choices, at most five question lines, no
// backslash where the test file gives it a meaning, the characters of code page 437.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exams/exam_state.h"
#include "exams/tst_file.h"

namespace volandra {

// A piece of text as the source file has it (UTF-8), at its line (from 1).
struct SourceText {
  int line = 0;
  std::string text;
};

struct ImportedQuestion {
  // Where the question begins.
  int line = 0;
  // The question's text, one entry per line of it.
  std::vector<SourceText> text;
  // The right answer first, then the wrong ones.
  std::vector<SourceText> choices;
};

// What a reader found: the questions it could take apart, in file order, and what it could not.
struct ImportedQuestions {
  // A title the file gives itself (GIFT's category).
  std::optional<SourceText> title;
  std::vector<ImportedQuestion> questions;
  std::vector<TestFileProblem> errors;
  std::vector<TestFileProblem> warnings;
};

struct ImportOutcome {
  // Only when there is no error.
  std::optional<LoadedTest> test;
  // In the order of the lines.
  std::vector<TestFileProblem> errors;
  std::vector<TestFileProblem> warnings;
};

// The test of the questions, titled `title`, or the reasons why there is none.
ImportOutcome MakeImportedTest(const SourceText& title, ImportedQuestions read);

// The file's lines as UTF-8 text: a byte-order mark before the first is dropped; a line that is
// not valid UTF-8 is an error at its line. Readers take the lines from here.
std::vector<std::string> Utf8Lines(std::vector<std::string> lines,
                                   std::vector<TestFileProblem>& errors);

}  // namespace volandra
