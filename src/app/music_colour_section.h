#pragma once
// The hidden music and colour section that F10 opens at the main menu.

#include <string>

#include "app/program.h"

namespace volandra {

// Shows the section and returns the key that closed it.
std::string MusicColourSection(Program& program);

}  // namespace volandra
