/*
 * Checks how a terminal's colour and pair counts select a colour depth, how PC colours map to
 * terminal colours at each depth, and how a screen attribute becomes a pair number with flags. The
 * tests are tables of expected values and share no state.
 */
#include "host/terminal_style.h"

#include <gtest/gtest.h>

#include "machine/screen.h"

namespace volandra {
namespace {

TEST(TerminalStyle, DepthFromColoursAndPairs) {
  EXPECT_EQ(ChooseColourDepth(256, 65536), ColourDepth::kExact);
  EXPECT_EQ(ChooseColourDepth(16, 256), ColourDepth::kSixteen);
  EXPECT_EQ(ChooseColourDepth(256, 64), ColourDepth::kEight);  // too few pairs for 16 x 8
  EXPECT_EQ(ChooseColourDepth(8, 64), ColourDepth::kEight);
  // Eight foregrounds on eight backgrounds need 64 pairs, so 32 means no colour at all.
  EXPECT_EQ(ChooseColourDepth(8, 32), ColourDepth::kNone);
  EXPECT_EQ(ChooseColourDepth(0, 0), ColourDepth::kNone);
}

TEST(TerminalStyle, PcColoursInTheTerminalsOrder) {
  // PC: 1 blue, 3 cyan, 4 red, 6 brown; curses: 1 red, 3 yellow, 4 blue, 6 cyan.
  const int sixteen[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(TerminalColour(pc, ColourDepth::kSixteen), sixteen[pc]) << pc;
    // Eight colours lose the brightness bit: PC 14 is 11 of sixteen, and 11 & 7 is 3, the same as
    // PC 6.
    EXPECT_EQ(TerminalColour(pc, ColourDepth::kEight), sixteen[pc] & 7) << pc;
  }
  EXPECT_EQ(TerminalColour(1, ColourDepth::kExact), 19);    // #0000af
  EXPECT_EQ(TerminalColour(6, ColourDepth::kExact), 130);   // #af5f00, brown not dark yellow
  EXPECT_EQ(TerminalColour(14, ColourDepth::kExact), 227);  // #ffff5f
}

// With colour, the number is foreground * 8 + background, so 14 on 1 gives 113; at eight colours
// the foreground drops to 6, giving 49, and the first flag carries the brightness. Without colour
// the number is 0 and only the flags remain.
TEST(TerminalStyle, CellStyles) {
  struct Case {
    int foreground, background;
    bool blink;
    ColourDepth depth;
    CellStyle style;
  };
  const Case cases[] = {
      {14, 1, false, ColourDepth::kSixteen, {14 * 8 + 1, false, false, false}},
      {14, 1, false, ColourDepth::kEight, {6 * 8 + 1, true, false, false}},
      {0, 7, true, ColourDepth::kExact, {0 * 8 + 7, false, true, false}},
      {0, 7, true, ColourDepth::kNone, {0, false, true, true}},
      {7, 1, false, ColourDepth::kNone, {0, false, false, false}},
      {15, 0, false, ColourDepth::kNone, {0, true, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleOf(MakeAttribute(c.foreground, c.background, c.blink), c.depth), c.style)
        << c.foreground << " on " << c.background;
  }
}

}  // namespace
}  // namespace volandra
