#pragma once
// Reading a state's test file into LoadedTest.
//
// Line 1: title, question count, choice count, separated by commas (a quoted title may hold
// commas). Then, per question, ChoiceCount choices; lines that begin with a backslash are its
// question lines (at most five), wherever they stand among its choices. The first choice is the
// right answer. A test holds at most kMostTestQuestions questions and kMostTestTextBytes of
// question and choice text, so that no file can make the program exhaust the memory; a file over
// either limit is reported as not formatted properly.

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "exams/test_state.h"
#include "states/state_table.h"

namespace volandra {

// The limits of one test (docs/test-files.md): a question count above the first is refused as
// soon as line 1 is read, text beyond the second as soon as it is reached. Two tests of the
// largest size fit in 64 MB, as the program holds the last test while it loads the next.
constexpr int kMostTestQuestions = 10000;
constexpr std::size_t kMostTestTextBytes = 8 * 1024 * 1024;

// Loads the file, showing the progress on row 19 with the name of the state at `list_number` of
// the state list. Nothing when it could not be loaded; the failure has been reported on the
// screen by then, and FailureFlag is set.
std::optional<LoadedTest> LoadTestFile(Console& console, const StateData& data,
                                       std::string_view path, int list_number);

}  // namespace volandra
