#pragma once
// The framed one-screen digest of a state on rows 13 to 22, shared by the review, the search and
// the quizzes.

#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

// Draws the summary of the state (1 to 50) and leaves the normal text colours set. Paints rows 13
// to 22 only and waits for nothing.
void ShowStateSummary(Console& console, const StateData& data, int state);

}  // namespace volandra
