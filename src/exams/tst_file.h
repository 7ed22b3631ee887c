#pragma once
// Reading a state's test file into LoadedTest.
//
// Line 1: title, question count, choice count, separated by commas (a quoted title may hold
// commas). Then, per question, ChoiceCount choices; lines that begin with a backslash are its
// question lines (at most five), wherever they stand among its choices. The first choice is the
// right answer.

#include <optional>
#include <string_view>

#include "console/console.h"
#include "exams/exam_state.h"
#include "states/state_table.h"

namespace volandra {

// Loads the file, showing the progress on row 19 with the name of the state at `list_number` of
// the state list. Nothing when it could not be loaded; the failure has been reported on the
// screen by then, and FailureFlag is set.
std::optional<LoadedTest> LoadTestFile(Console& console, const StateData& data,
                                       std::string_view path, int list_number);

}  // namespace volandra
