#pragma once
// The map of the fifty states that the review of all summaries shows on M: rows 1 to 24 of
// braille dots, each state in a colour of its own and labelled with its postal code (pointed at
// from the sea where it is too small to hold it), the reviewed state highlighted and named in
// full. Without colour the states are grey and the reviewed one is in reverse video; a terminal
// without Unicode shows each braille cell as an ASCII look-alike.

#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

// Draws the map with `state` (1 to 50) highlighted, and leaves the normal text colours set.
void DrawStateMap(Console& console, const StateData& data, int state);
// Draws the map and waits for any key, which it swallows.
void ShowStateMap(Console& console, const StateData& data, int state);

}  // namespace volandra
