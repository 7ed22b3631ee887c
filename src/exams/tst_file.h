#pragma once
// Reading a state's test file into LoadedTest: the one reader that the screens and the command-line
// check share.
//
// Line 1: title, question count, choice count, separated by commas (a quoted title may hold
// commas). Then, per question, ChoiceCount choices; lines that begin with a backslash are its
// question lines (at most five), wherever they stand among its choices. The first choice is the
// right answer. Blanks and tabs at either end of a line are dropped; a tab inside text becomes
// blanks up to the next multiple of 8 columns of that text. A test holds at most kMostQuestions
// questions and kMostTextBytes of text, so that no file can make the program exhaust the memory.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "exams/exam_state.h"
#include "exams/test_file_lines.h"
#include "machine/drives.h"
#include "machine/outcome.h"
#include "states/state_table.h"

namespace volandra {

// The most questions a test may announce: far more than any class test, and a bound on what a
// faulty count makes the reader keep.
inline constexpr int kMostQuestions = 10000;
// The most bytes of title, question and choice text, checked as each line is read: two tests of
// this size fit in 64 MB, as the program holds the last test while it loads the next.
inline constexpr std::size_t kMostTextBytes = 8 * 1024 * 1024;
// Each choice needs a letter.
inline constexpr int kMostChoices = 26;
inline constexpr int kMostQuestionLines = 5;
// The title as it fits before " Form A" in the page header, and the longest text that a printed
// choice (from column 8) or an on-screen one takes on its line.
inline constexpr int kLongestTitle = 48;
inline constexpr int kLongestShownLine = 73;

// A fault of the file at a line (from 1), in words that begin in lower case and end with a point:
// "question 3 ends after 3 of 4 choices."
struct TestFileProblem {
  int line = 0;
  std::string words;
};

struct TestFileOutcome {
  // The test, when the file loads; else the first error.
  std::optional<LoadedTest> test;
  TestFileProblem error;
  // What loads but shows badly later, in the order of the lines.
  std::vector<TestFileProblem> warnings;
};

struct TestFileHeader {
  std::string title;
  int question_count = 0;
  int choice_count = 0;
};

// Line 1, whole, as the reader takes it; a failure in an error's words.
Outcome<TestFileHeader> ReadFirstLine(std::string_view line);

// Reads the file; `before_question` is told the number of each question before it is read.
TestFileOutcome ReadTestFile(InputFile& file,
                             const std::function<void(int question)>& before_question = {});

// What a reading tells as it goes, and what it keeps.
struct TestFileReading {
  std::function<void(int question)> before_question;
  // Each line as it is read, line 1 included.
  std::function<void(const TestFileLines& lines)> each_line;
  // False: the questions are read and judged but not kept (the outcome's test has none), so that
  // a check of a big file needs no more memory than its longest line.
  bool keep_questions = true;
};

// The same over lines, which are left at the last line read: the caller may read on past the
// last question.
TestFileOutcome ReadTestFile(TestFileLines& lines, const TestFileReading& reading);

// Loads the file, showing the progress on row 19 with the name of the state at `list_number` of
// the state list. Nothing when it could not be loaded; the failure has been reported on the
// screen by then, with the first error's line and words, and FailureFlag is set.
std::optional<LoadedTest> LoadTestFile(Console& console, const StateData& data,
                                       std::string_view path, int list_number);

}  // namespace volandra
