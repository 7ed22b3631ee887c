#include "states/region_chart.h"

#include "console/console.h"

namespace volandra {

void ShowRegionChart(Console& console) {
  // Fixed text: region 3 reads "Appalachia" here, unlike the region names table.
  for (const char* line : {
           "1 = New England   3 = Appalachia    5 = Great Lakes    7 = Mountain",
           "2 = Mid-Atlantic  4 = Southeast     6 = Midwest        8 = Southwest",
           "                                                       9 = Pacific",
       }) {
    PrintText(console, line);
    EndLine(console);
  }
}

}  // namespace volandra
