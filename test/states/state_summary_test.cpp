/*
 * Draws the state summary on a harness screen and reads it back by row and by cell. The frame
 * fills rows 13 and 22 and closes both sides of the eight text rows, 14 to 21. The tests compare
 * the full text for one state, the odd ranks and figures of others, and the attributes with colour
 * on and off, along with the rows next to the frame.
 */
#include "states/state_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

// Columns 3 onwards of a summary row, without the frame and the trailing blanks.
std::string Inside(const Harness& h, int row) {
  // Index 2 is column 3, and 77 characters reach column 79, just short of the frame's "+" in
  // column 80.
  std::string text = h.Row(row).substr(2, 77);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(StateSummaryTest, DelawareRowsInsideTheFrame) {
  Harness h;
  Program& p = h.program();
  LoadStates(p);
  ShowStateSummary(p.console, p.data, 1);
  // The last text starts with two blanks because that line begins in column 5 while Inside reads
  // from column 3.
  const std::string rows[] = {
      "STATE # 1 : Delaware; Region: Mid-Atlantic; Capital: Dover",
      "Became a State: 12/07/1787.  Its Pop rank is #47; & its Area Rank is #49.",
      "Its population is 633,000; & its Total Area is 2,057 sq miles.",
      "\xAFThe State Bird: the Blue Hen; Flower: Peach Blossom; and",
      ">The State Tree is the American Holly.",
      "Popular Nickname(s) is the First State,Diamond State.",
      "Misc:(13),Zwaanendael-1631,Swedish Charter 1638,English Charter 1683",
      "  Cooch's Bridge-1777,Evans:auto-flour milling",
  };
  for (int row = 14; row <= 21; ++row) {
    EXPECT_EQ(Inside(h, row), rows[row - 14]) << row;
    EXPECT_EQ(h.Row(row)[0], '+');
    EXPECT_EQ(h.Row(row)[1], ' ');
    EXPECT_EQ(h.Row(row)[79], '+');
  }
  EXPECT_EQ(h.Row(13), std::string(80, '+'));
  EXPECT_EQ(h.Row(22), std::string(80, '+'));
}

TEST(StateSummaryTest, RankAndFigureTextsAsStored) {
  // Ranks are the entry's first two characters as they stand: " 4 (11,889)" shows as "# 4" and "9
  // (7,620)" as "#9 " with the blank behind. The minus in "(10,752-)" likewise stays in front of
  // ",000".
  const struct {
    int state;
    int row;
    std::string text;
  } cases[] = {
      {2, 15, "Became a State: 12/12/1787.  Its Pop rank is # 4; & its Area Rank is #33."},
      {3, 15, "Became a State: 12/18/1787.  Its Pop rank is #9 ; & its Area Rank is #46."},
      {17, 16, "Its population is 10,752-,000; & its Total Area is 41,222 sq miles."},
      {17, 14, "STATE # 17 : Ohio; Region: Great Lakes; Capital: Columbus"},
  };
  for (const auto& c : cases) {
    // A new harness for each case keeps the text of an earlier state off the screen.
    Harness h;
    LoadStates(h.program());
    ShowStateSummary(h.program().console, h.program().data, c.state);
    EXPECT_EQ(Inside(h, c.row), c.text) << c.state;
  }
}

TEST(StateSummaryTest, PalettesAndWhatStaysOutside) {
  const struct {
    bool colour;
    std::uint8_t text, blank, frame, after;
  } cases[] = {
      {true, MakeAttribute(14, 6, false), MakeAttribute(6, 6, false), MakeAttribute(2, 0, false),
       MakeAttribute(7, 1, false)},
      {false, MakeAttribute(0, 2, false), MakeAttribute(0, 0, false), MakeAttribute(0, 2, false),
       MakeAttribute(7, 0, false)},
  };
  for (const auto& c : cases) {
    Harness h;
    Program& p = h.program();
    LoadStates(p);
    p.console.colour_on = c.colour;
    // Rows 12 and 23 touch the frame, so a summary drawn one row too high or too low would
    // overwrite one of these words.
    MoveCursor(p.console, 12, 1);
    PrintText(p.console, "above");
    MoveCursor(p.console, 23, 1);
    PrintText(p.console, "below");
    ShowStateSummary(p.console, p.data, 1);
    EXPECT_EQ(h.At(14, 3).attribute, c.text) << c.colour;
    // Column 78 of row 21 lies beyond the end of Delaware's last line, so it shows how the unused
    // part of the box is filled.
    EXPECT_EQ(h.At(21, 78).attribute, c.blank) << c.colour;
    EXPECT_EQ(h.At(13, 40).attribute, c.frame) << c.colour;
    EXPECT_EQ(h.At(22, 80).attribute, c.frame) << c.colour;
    // This is the attribute that text printed after the summary would take on.
    EXPECT_EQ(p.console.screen.CurrentAttribute(), c.after) << c.colour;
    EXPECT_EQ(h.RowText(12), "above");
    EXPECT_EQ(h.RowText(23), "below");
  }
}

}  // namespace
}  // namespace volandra
