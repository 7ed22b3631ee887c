#include "states/state_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "machine/braille.h"
#include "machine/cp437.h"
#include "states/built_in_data.h"
#include "states/map_raster.h"
#include "states/state_summary.h"
#include "support/harness.h"
#include "support/loaded_states.h"
#include "support/painter_glyphs.h"
#include "support/terminfo_entry.h"
#include "terminal/cell_painter.h"
#include "terminal/terminal_style.h"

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
    EXPECT_EQ(others, 0) << c.colour;
    EXPECT_EQ(h.At(25, 1), (Cell{' ', c.sea})) << c.colour;
  }
}

// Like every screen, the map leaves row 25 blank, and the cursor off it. Unnamed, for the map
// quiz, the highlighted state carries neither its name nor its postal code.
TEST(StateMapTest, Row25StaysBlankAndAnUnnamedStateShowsNoLabel) {
  const struct {
    MapHighlight highlight;
    bool named;
  } cases[] = {{MapHighlight::kNamed, true}, {MapHighlight::kUnnamed, false}};
  for (const auto& c : cases) {
    for (const int state : {2, 7, 42, 50}) {  // Pennsylvania, Maryland, Washington, Hawaii
      Harness h;
      LoadStates(h.program());
      const StateData& data = h.program().data;
      DrawStateMap(h.console(), data, state, c.highlight);
      SCOPED_TRACE(std::to_string(state) + "\n" + h.ScreenText());
      EXPECT_EQ(h.Row(25), std::string(80, ' '));
      EXPECT_NE(h.console().screen.CursorRow(), 25);
      const std::string screen = h.ScreenText();
      const std::string& name = data.state_table[static_cast<std::size_t>(state)].name;
      EXPECT_EQ(screen.find(name) != std::string::npos, c.named);
      EXPECT_NE(screen.find("TX"), std::string::npos);
    }
  }
  // Unnamed, Maryland's code and pointer are gone too.
  Harness h;
  LoadStates(h.program());
  DrawStateMap(h.console(), h.program().data, 7, MapHighlight::kUnnamed);
  EXPECT_EQ(h.ScreenText().find("MD"), std::string::npos) << h.ScreenText();
}

TEST(StateMapTest, NeighboursDifferInColourAndEachPostalCodeIsInItsStatesColour) {
  Harness h;
  const int hawaii = 50;  // highlighted away from the others
  Draw(h, hawaii, true);
  const MapRaster raster = RasteriseStates();
  std::array<std::set<std::uint8_t>, 51> dots;  // the attributes of each state's braille cells
  for (int r = 0; r < kMapCellRows; ++r) {
    for (int c = 0; c < kMapCellColumns; ++c) {
      const int state = raster.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const Cell& cell = h.At(r + 1, c + 1);
      if (state != 0 && IsBraille(cell.code)) {
        dots[static_cast<std::size_t>(state)].insert(cell.attribute);
      }
    }
  }
  for (int state = 1; state <= 50; ++state) {
    ASSERT_EQ(dots[static_cast<std::size_t>(state)].size(), 1u) << state;
  }
  for (const auto& [a, b] : NeighbouringStates(raster)) {
    EXPECT_NE(*dots[static_cast<std::size_t>(a)].begin(),
              *dots[static_cast<std::size_t>(b)].begin())
        << a << " and " << b;
  }
  // The codes follow the states' names in alphabetical order.
  const auto& table = h.program().data.state_table;
  std::vector<int> by_name;
  for (int state = 1; state <= 50; ++state) by_name.push_back(state);
  std::sort(by_name.begin(), by_name.end(), [&table](int a, int b) {
    return table[static_cast<std::size_t>(a)].name < table[static_cast<std::size_t>(b)].name;
  });
  for (int k = 0; k < 50; ++k) {
    const int state = by_name[static_cast<std::size_t>(k)];
    if (state == hawaii) continue;  // named in full
    const std::string code = BuiltInItem(kFirstPostalCodeItem + k);
    const std::uint8_t colour = *dots[static_cast<std::size_t>(state)].begin();
    bool found = false;
    for (int row = 1; row <= kMapCellRows && !found; ++row) {
      const std::string text = h.RowText(row);
      for (std::size_t at = text.find(code); at != std::string::npos && !found;
           at = text.find(code, at + 1)) {
        const int column = static_cast<int>(at) + 1;
        found = h.At(row, column).attribute == colour && h.At(row, column + 1).attribute == colour;
      }
    }
    EXPECT_TRUE(found) << code << "\n" << h.ScreenText();
  }
}

// The most bytes sent to show the map of a state over its summary, of the 50 states, as the
// terminal type `term` in a UTF-8 locale and in the colours the program chooses for it.
std::size_t LargestMapBytes(const std::string& term) {
  const TerminfoEntry entry = ReadTerminfo(term);
  EXPECT_TRUE(entry.found) << term;
  if (!entry.found) return 0;
  Harness h;
  Program& p = h.program();
  LoadStates(p);
  std::size_t largest = 0;
  for (int state = 1; state <= 50; ++state) {
    CellPainter painter(entry.capabilities, ChooseColourDepth(entry.colours, term), Utf8Glyphs(),
                        kScreenColumns, kScreenRows, BrailleGlyphs());
    ApplyTextColours(p.console);
    ClearScreen(p.console);
    ShowStateSummary(p.console, p.data, state);
    painter.Paint(p.console.screen);
    DrawStateMap(p.console, p.data, state);
    largest = std::max(largest, painter.Paint(p.console.screen).size());
  }
  return largest;
}

// Drawing the map is to send under 6 KB (taken as 6,000 bytes); Texas, highlighted, is the most.
TEST(StateMapTest, EveryMapIsSentInUnderSixKilobytesIn256In16AndIn8Colours) {
  for (const char* term : {"xterm-256color", "xterm-16color", "xterm"}) {
    EXPECT_LT(LargestMapBytes(term), 6000u) << term;
  }
}

}  // namespace
}  // namespace volandra
