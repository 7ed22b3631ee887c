#pragma once
// The test menu: the directions, the choice of a state's test file, and the hand-over to loading
// and to the on-screen test or the output.

#include <optional>
#include <string>

#include "console/console.h"
#include "exams/exam_state.h"
#include "states/state_table.h"

namespace volandra {

// Main-menu choice T; returns when the user leaves the test menu.
void RunTestMode(Console& console, StateData& data, TestState& tests);
void ShowTestDirections(Console& console);

struct TestFileChoice {
  int list_number = 0;
  std::string path;
};
// The state list, the number and path entries and the confirmation; nothing when the user went
// back to the menu.
std::optional<TestFileChoice> ChooseTestFile(Console& console, StateData& data);

}  // namespace volandra
