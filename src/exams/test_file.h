#pragma once
// Reading a state's test file into LoadedTest.
//
// Line 1: title, question count, choice count, separated by commas (a quoted title may hold
// commas). Then, per question, ChoiceCount choices; lines that begin with a backslash are its
// question lines (at most five), wherever they stand among its choices. The first choice is the
// right answer.

#include <string_view>

#include "app/program.h"

namespace volandra {

// Loads the file into LoadedTest, showing the progress on row 19 with the name of the state at
// `list_number` of the state list. False when it could not be loaded; the failure has been
// reported on the screen by then, and FailureFlag is set.
bool LoadTestFile(Program& program, std::string_view path, int list_number);

}  // namespace volandra
