#pragma once
// The program's entry and outer loop: start-up, title screen, main menu and exit.

#include "app/program.h"

namespace volandra {

// Runs the start-up sequence (with --map-quiz, the map quiz after it) and the main menu; returns
// when the exit has been confirmed.
void RunProgram(Program& program);
// The ten frames, each followed by the reading of one pair of feedback words, and the title.
void ShowTitleScreen(Console& console, StateData& data);
void RunMainMenu(Program& program);
// True when the user confirmed that the program is to stop.
bool ConfirmExit(Console& console);

}  // namespace volandra
