#pragma once
// The Directions screen of the main menu, which also sets how many states the activities use.

#include "console/console.h"

namespace volandra {

// Returns the highest state number to use from then on: the number entered, or 50.
int ShowDirections(Console& console);

}  // namespace volandra
