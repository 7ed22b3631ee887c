#pragma once
// The hidden music and colour section that F10 opens at the main menu.

#include <string>

#include "console/console.h"

namespace volandra {

// Shows the section, from then on lets F1 to F4 set the options, and returns the key that closed
// it, which stands for the menu's own key.
std::string MusicColourSection(Console& console);

}  // namespace volandra
