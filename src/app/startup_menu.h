#pragma once
// The program's entry and outer loop: start-up, title screen, main menu, directions and exit.

#include "app/program.h"

namespace volandra {

// Runs the start-up sequence and the main menu; returns when the exit has been confirmed.
void RunProgram(Program& program);
void ShowTitleScreen(Program& program);
void RunMainMenu(Program& program);
void ShowDirections(Program& program);
// True when the user confirmed that the program is to stop.
bool ConfirmExit(Program& program);

}  // namespace volandra
