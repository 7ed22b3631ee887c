#pragma once
// Main-menu choice 8: pages through the summaries of states 1 to state_limit in order of
// admission.

#include <functional>

#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

// M shows the map of the state on screen; Q on the map runs `map_quiz` when there is one, and the
// summary comes back after it.
void ReviewAllSummaries(Console& console, const StateData& data, int state_limit,
                        const std::function<void()>& map_quiz = {});

}  // namespace volandra
