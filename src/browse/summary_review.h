#pragma once
// Main-menu choice 8: pages through the summaries of states 1 to state_limit in order of
// admission.

#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

void ReviewAllSummaries(Console& console, const StateData& data, int state_limit);

}  // namespace volandra
