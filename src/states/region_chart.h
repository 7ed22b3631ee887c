#pragma once
// The three-line chart of region numbers and names, shared by the region quiz and the search.

#include "console/console.h"

namespace volandra {

// Writes the chart's first line at the cursor and the other two at column 1 of the next rows.
void ShowRegionChart(Console& console);

}  // namespace volandra
