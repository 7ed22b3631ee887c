#pragma once
// What terminfo says of a terminal type, read without a terminal: its capabilities and colours.

#include <string>

#include "terminal/terminal_capabilities.h"

namespace volandra {

struct TerminfoEntry {
  bool found = false;
  TerminalCapabilities capabilities;
  int colours = -1;
};
TerminfoEntry ReadTerminfo(const std::string& term);

}  // namespace volandra
