#pragma once
// The built-in records and region names, loaded as the program loads them after its title screen.

#include <string_view>

#include "app/program.h"

namespace volandra {

void LoadStates(Program& program);

// The test menu's steps, keeping what they return where the menu keeps it: the choice of a test
// file and its loaded test. Each is true when it got one.
bool ChooseTest(Program& program);
bool LoadTest(Program& program, std::string_view path, int list_number);

}  // namespace volandra
