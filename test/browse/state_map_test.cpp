/*
 * Draws the review's map through the harness and checks the finished screen against a second,
 * separate call of RasteriseStates. The raster tells which state owns a cell, with 0 for none, and
 * the screen tells what was really drawn there. Raster cells count from 0 and screen cells from 1,
 * so raster cell (0, 0) is compared with screen cell (1, 1).
 */
#include "browse/state_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "browse/map_raster.h"
#include "states/built_in_data.h"
#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

// Draws the map of `state` and gives the harness back to read the screen.
void Draw(Harness& h, int state, bool colour) {
  Program& p = h.program();
  LoadStates(p);
  p.console.colour_on = colour;
  DrawStateMap(p.console, p.data, state);
}

TEST(StateMapTest, EveryStateShowsOnABrailleCellAndEveryPostalCodeIsOnTheMap) {
  Harness h;
  Draw(h, 1, true);
  const MapRaster raster = RasteriseStates();
  std::set<int> drawn;
  for (int r = 0; r < kMapCellRows; ++r) {
    for (int c = 0; c < kMapCellColumns; ++c) {
      const int state = raster.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // Owning a cell is not enough: text drawn over the map may cover it. A state counts once one
      // of its cells still holds a braille character, and the set ignores its further cells.
      if (state != 0 && IsBraille(h.At(r + 1, c + 1).code)) drawn.insert(state);
    }
  }
  EXPECT_EQ(drawn.size(), 50u);
  const std::string screen = h.ScreenText();
  for (int k = 0; k < 50; ++k) {
    const std::string code = BuiltInItem(kFirstPostalCodeItem + k);
    // Delaware, the reviewed state, is named in full instead where it fits.
    if (code == "DE") continue;
    EXPECT_NE(screen.find(code), std::string::npos) << code << "\n" << screen;
  }
}

TEST(StateMapTest, TheReviewedStateIsNamedAndHighlightedInColourOrInReverseVideo) {
  const struct {
    bool colour;
    std::uint8_t highlight;
    std::uint8_t sea;
  } cases[] = {
      {true, MakeAttribute(15, 4, false), MakeAttribute(7, 1, false)},
      {false, MakeAttribute(0, 7, false), MakeAttribute(7, 0, false)},
  };
  for (const auto& c : cases) {
    Harness h;
    const int colorado = 38;  // the 38th state to join
    Draw(h, colorado, c.colour);
    EXPECT_NE(h.RowText(1).find(" Colorado"), std::string::npos) << h.RowText(1);
    const MapRaster raster = RasteriseStates();
    int highlighted = 0, others = 0;
    for (int r = 0; r < kMapCellRows; ++r) {
      for (int c2 = 0; c2 < kMapCellColumns; ++c2) {
        const int state = raster.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c2)];
        const Cell& cell = h.At(r + 1, c2 + 1);
        if (state == colorado) {
          highlighted += cell.attribute == c.highlight ? 1 : 0;
        } else if (state != 0 && cell.attribute == c.highlight) {
          ++others;
        }
      }
    }
    EXPECT_GE(highlighted, 10) << c.colour;
    // One highlighted cell of a neighbour is enough to fail, in either palette.
    EXPECT_EQ(others, 0) << c.colour;
    EXPECT_EQ(h.At(25, 1), (Cell{' ', c.sea})) << c.colour;
  }
}

}  // namespace
}  // namespace volandra
