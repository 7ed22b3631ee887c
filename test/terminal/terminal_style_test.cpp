/*
 * Turns PC text attributes into terminal styles and checks the result for different colour depths.
 * MakeAttribute packs foreground, background and blink, and StyleOf translates that for one
 * ColourDepth. The first test gets its depth from the terminfo entry through ChooseColourDepth;
 * the others name it directly, so they need no terminfo.
 */
#include "terminal/terminal_style.h"

#include <gtest/gtest.h>

#include "machine/screen.h"
#include "support/terminfo_entry.h"

namespace volandra {
namespace {

struct Pair {
  int foreground, background;
};
// Every foreground and background the program sets (blinking ones less 16), from its screens.
constexpr Pair kPairsInUse[] = {{7, 0}, {7, 1}, {4, 1}, {1, 4}, {0, 1},  {0, 7},  {0, 4}, {0, 2},
                                {2, 0}, {0, 0}, {1, 1}, {6, 6}, {14, 6}, {12, 1}, {15, 0}};

TEST(TerminalStyle, EveryPairInUseShowsItsForegroundOnEveryClassOfTerminal) {
  struct Case {
    const char* term;
    ColourDepth depth;
  };
  // xterm, screen and linux all have eight colours in terminfo, so the count alone can't tell
  // kEight from kEightBoldBright; the terminal's name has to decide.
  const Case cases[] = {
      {"xterm-256color", ColourDepth::kExact},  {"xterm-direct", ColourDepth::kDirect},
      {"xterm", ColourDepth::kEight},           {"screen", ColourDepth::kEight},
      {"linux", ColourDepth::kEightBoldBright}, {"vt100", ColourDepth::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const TerminfoEntry entry = ReadTerminfo(c.term);
    ASSERT_TRUE(entry.found);
    EXPECT_EQ(ChooseColourDepth(entry.colours, c.term), c.depth);
    // Without colour both numbers are -1, so the comparison below would fail for any pair.
    if (c.depth == ColourDepth::kNone) continue;
    for (const Pair& pair : kPairsInUse) {
      if (pair.foreground == pair.background) continue;  // a fill: only the background shows
      SCOPED_TRACE(std::to_string(pair.foreground) + " on " + std::to_string(pair.background));
      const CellStyle style =
          StyleOf(MakeAttribute(pair.foreground, pair.background, false), c.depth);
      // The console draws bold in the bright half of the palette.
      const int shown = c.depth == ColourDepth::kEightBoldBright && style.bold
                            ? style.foreground + 8
                            : style.foreground;
      // 14 on 6 is the tight case: both reduce to 3. With bold drawn bright, 3 + 8 = 11 differs
      // from 3; on kEight the foreground becomes 7 instead.
      EXPECT_NE(shown, style.background);
      // Relies on the order of the enumerators: the eight-colour depths must not come after
      // kEightBoldBright, and kExact and kDirect must.
      EXPECT_EQ(style.bold, c.depth <= ColourDepth::kEightBoldBright && pair.foreground >= 8);
    }
  }
}

TEST(TerminalStyle, ThePcColoursOnEachDepth) {
  // PC: 1 blue, 3 cyan, 4 red, 6 brown; terminals: 1 red, 3 yellow, 4 blue, 6 cyan.
  const int sixteen[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // Indexes into the 256-colour palette, starting at 16 to stay clear of the first sixteen, which
  // users often redefine. Brown is 16 + 36 * 3 + 6 * 1 + 0 = 130.
  const int exact[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  const int direct[16] = {0x000001, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                          0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                          0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int pc = 0; pc < 16; ++pc) {
    SCOPED_TRACE(pc);
    const auto on_black = MakeAttribute(pc, 0, false);
    EXPECT_EQ(StyleOf(on_black, ColourDepth::kSixteen).foreground, sixteen[pc]);
    EXPECT_EQ(StyleOf(on_black, ColourDepth::kExact).foreground, exact[pc]);
    EXPECT_EQ(StyleOf(on_black, ColourDepth::kDirect).foreground, direct[pc]);
    // The low three bits drop the bright half: PC 14 is 11 here, and 11 & 7 = 3.
    EXPECT_EQ(StyleOf(on_black, ColourDepth::kEightBoldBright).foreground, sixteen[pc] & 7);
    // A PC attribute has only three bits for the background.
    if (pc < 8) {
      EXPECT_EQ(StyleOf(MakeAttribute(0, pc, false), ColourDepth::kExact).background, exact[pc]);
    }
  }
}

TEST(TerminalStyle, CellStyles) {
  struct Case {
    int foreground, background;
    bool blink;
    ColourDepth depth;
    CellStyle style;
  };
  // Colour -1 means none is set. 14 becomes 11 with sixteen colours, but 3 plus bold with eight.
  const Case cases[] = {
      {14, 1, false, ColourDepth::kSixteen, {11, 4, false, false, false}},
      {14, 1, false, ColourDepth::kEight, {3, 4, true, false, false}},
      {14, 6, false, ColourDepth::kEight, {7, 3, true, false, false}},  // not yellow on yellow
      {14, 6, false, ColourDepth::kEightBoldBright, {3, 3, true, false, false}},
      {0, 7, true, ColourDepth::kExact, {16, 248, false, true, false}},
      {0, 7, true, ColourDepth::kNone, {-1, -1, false, true, true}},
      {7, 1, false, ColourDepth::kNone, {-1, -1, false, false, false}},
      {15, 0, false, ColourDepth::kNone, {-1, -1, true, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleOf(MakeAttribute(c.foreground, c.background, c.blink), c.depth), c.style)
        << c.foreground << " on " << c.background;
  }
}

}  // namespace
}  // namespace volandra
