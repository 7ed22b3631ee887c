#pragma once
// The test menu: the directions, the choice of a state's test file, and the hand-over to loading
// and to the on-screen test or the output.

#include "app/program.h"

namespace volandra {

// Main-menu choice T; returns when the user leaves the test menu.
void RunTestMode(Program& program);
void ShowTestDirections(Program& program);
// The state list, the number and path entries and the confirmation. True with TestFilePath and
// ListNumber set; false when the user went back to the menu.
bool ChooseTestFile(Program& program);

}  // namespace volandra
