#pragma once
// The map of the fifty states that the review of all summaries shows on M: rows 1 to 24 of
// braille dots, each state in a colour of its own and labelled with its postal code (pointed at
// from the sea where it is too small to hold it), the reviewed state highlighted and named in
// full. Without colour the states are grey and the reviewed one is in reverse video; a terminal
// without Unicode shows each braille cell as an ASCII look-alike.

#include <string>

#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

// Whether the highlighted state is named (the review's map) or left for the player to name (the
// map quiz): unnamed, it carries no label at all, and no name stands above the map.
enum class MapHighlight { kNamed, kUnnamed };

// Draws the map on rows 1 to 24 with `state` (1 to 50) highlighted, and leaves the normal text
// colours set and the cursor on row 1, after the name when there is one.
void DrawStateMap(Console& console, const StateData& data, int state,
                  MapHighlight highlight = MapHighlight::kNamed);
// Draws the named map and waits for a key, which it returns.
std::string ShowStateMap(Console& console, const StateData& data, int state);

}  // namespace volandra
