#pragma once
// The second half of the search: goes through the states in order of admission, shows each one
// found, and reports the count.

#include <string>

#include "app/program.h"

namespace volandra {

enum class SearchOutcome { SameArea, NewSearch, BackToMenu };

// Area 1 to 12; key of 1 to 20 upper-case characters; logic '<', '=' or '>'.
SearchOutcome RunSearchScan(Program& program, int area, std::string key, char logic);

}  // namespace volandra
