#pragma once
// The second half of the search: goes through the states in order of admission, shows each one
// found, and reports the count.

#include <string>

#include "browse/search_area.h"
#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

enum class SearchOutcome { SameArea, NewSearch, BackToMenu };

// Scans states 1 to state_limit; key of 1 to 20 upper-case characters; logic '<', '=' or '>'.
SearchOutcome RunSearchScan(Console& console, const StateData& data, int state_limit,
                            SearchArea area, std::string key, char logic);

}  // namespace volandra
