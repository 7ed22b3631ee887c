#pragma once
// Main-menu choice S: asks for the area, the key and the logic of a search, then runs its scan
// over states 1 to state_limit, until the student leaves at the area question.

#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

void RunSearch(Console& console, const StateData& data, int state_limit);

}  // namespace volandra
