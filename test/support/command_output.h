#pragma once

#include <string>

namespace volandra {

// What the shell command printed on its standard output; `status` as pclose gives it (0 when
// the command succeeded).
std::string CommandOutput(const std::string& command, int& status);

}  // namespace volandra
