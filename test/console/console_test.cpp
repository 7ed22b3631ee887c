/*
 * Checks how printing, scrolling, clearing and colours change the text screen. Each test takes a
 * new Harness, moves the cursor, calls console functions on its program and reads the cells and
 * the cursor back. Rows and columns count from 1 on a screen of 25 by 80, so column 71 is index 70
 * of a row's string. The cursor and the current colours carry over from call to call, which is why
 * the order of calls within a test matters.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace volandra {
namespace {

// From column 7 only 74 columns are left, too few for 78 characters, but a whole row can hold
// them. The text therefore moves down unsplit and row 5 stays blank.
TEST(ConsoleTest, WrapRuleMovesATextThatDoesNotFitToTheNextRow) {
  Harness h;
  Program& p = h.program();
  MoveCursor(p.console, 5, 7);
  PrintText(p.console, std::string(78, 'x'));
  EXPECT_EQ(h.RowText(5), "");
  EXPECT_EQ(h.RowText(6), std::string(78, 'x'));
  EXPECT_EQ(CursorRow(p.console), 6);
  EXPECT_EQ(CursorColumn(p.console), 79);
}

// Ten characters from column 71 end exactly in column 80, and the cursor goes on to row 6 at once.
// The EndLine that follows therefore leaves row 6 blank and ends on row 7.
TEST(ConsoleTest, TextOfExactlyTheRemainingWidthStaysAndMovesToTheNextRow) {
  Harness h;
  Program& p = h.program();
  MoveCursor(p.console, 5, 71);
  PrintText(p.console, "0123456789");
  EXPECT_EQ(h.Row(5).substr(70), "0123456789");
  EXPECT_EQ(CursorRow(p.console), 6);
  EXPECT_EQ(CursorColumn(p.console), 1);
  EndLine(p.console);
  EXPECT_EQ(h.RowText(6), "");
  EXPECT_EQ(CursorRow(p.console), 7);
}

// No row can hold 81 characters, so moving down would not help: 6 go into columns 75 to 80 and the
// other 75 into the next row.
TEST(ConsoleTest, TextLongerThanARowStartsAtTheCursorAndWraps) {
  Harness h;
  Program& p = h.program();
  MoveCursor(p.console, 3, 75);
  PrintText(p.console, std::string(81, 'y'));
  EXPECT_EQ(h.Row(3).substr(74), std::string(6, 'y'));
  EXPECT_EQ(h.Row(4), std::string(75, 'y') + std::string(5, ' '));
}

TEST(ConsoleTest, EndLineOnRow24ScrollsRowsOneTo24AndKeepsRow25) {
  Harness h;
  Program& p = h.program();
  MoveCursor(p.console, 1, 1);
  PrintText(p.console, "first");
  MoveCursor(p.console, 2, 1);
  PrintText(p.console, "second");
  MoveCursor(p.console, 24, 1);
  PrintText(p.console, "last");
  EndLine(p.console);
  EXPECT_EQ(h.RowText(1), "second");
  EXPECT_EQ(h.RowText(23), "last");
  EXPECT_EQ(h.RowText(24), "");
  EXPECT_EQ(h.RowText(25), "");
  EXPECT_EQ(CursorRow(p.console), 24);
}

// A number prints with a place for its sign before it and a blank after it, which gives " 42 " and
// then "-7 ".
TEST(ConsoleTest, PrintNumberAndControlCodes) {
  Harness h;
  Program& p = h.program();
  MoveCursor(p.console, 1, 1);
  PrintNumber(p.console, 42);
  PrintNumber(p.console, -7);
  PrintText(p.console, "|");
  EXPECT_EQ(h.RowText(1), " 42 -7 |");
  MoveCursor(p.console, 2, 3);
  // The tab takes the cursor from column 4 to column 9, where b lands; the next three codes leave
  // no trace, so c follows in column 10. The literal is split so that c is not taken as a hex
  // digit of \x0b.
  PrintText(p.console,
            "a\tb\x0c\x1c\x0b"
            "c\x07");
  EXPECT_EQ(h.RowText(2), "  a     bc");
  EXPECT_EQ(h.machine().sound.All().size(), 1u);  // the bell
  MoveCursor(p.console, 3, 5);
  // A line feed goes down one row and keeps the column, so e stands in column 6; a carriage return
  // goes to the start of the next row.
  PrintText(p.console, "d\ne\rf");
  EXPECT_EQ(h.RowText(3), "    d");
  EXPECT_EQ(h.RowText(4), "     e");
  EXPECT_EQ(h.RowText(5), "f");
  MoveCursor(p.console, 6, 1);
  // These codes are stored as characters, the zero too, so the length must be given.
  PrintText(p.console, std::string("\x04\x19\x00", 3));
  EXPECT_EQ(h.Row(6).substr(0, 3), std::string("\x04\x19\x00", 3));
}

TEST(ConsoleTest, SetColoursBlinkAndHighBackgrounds) {
  Harness h;
  Program& p = h.program();
  // Foreground 20 is 16 + 4, blinking colour 4, and background 9 is cut to 1: 0x80 + 0x10 + 4 =
  // 0x94.
  SetColours(p.console, 20, 9);
  PrintText(p.console, "x");
  EXPECT_EQ(h.At(1, 1).attribute, MakeAttribute(4, 1, true));
  EXPECT_EQ(h.At(1, 1).attribute, 0x94);
  ApplyTextColours(p.console);
  EXPECT_EQ(p.console.screen.CurrentAttribute(), 0x17);
  p.console.colour_on = false;
  ApplyTextColours(p.console);
  EXPECT_EQ(p.console.screen.CurrentAttribute(), 0x07);
}

TEST(ConsoleTest, ClearScreenUsesTheCurrentColoursAndHomesTheCursor) {
  Harness h;
  Program& p = h.program();
  SetColours(p.console, 7, 1);
  MoveCursor(p.console, 10, 10);
  ClearScreen(p.console);
  EXPECT_EQ(h.At(25, 80), (Cell{' ', 0x17}));
  EXPECT_EQ(CursorRow(p.console), 1);
  EXPECT_EQ(CursorColumn(p.console), 1);
}

TEST(ConsoleTest, DrawFrameCoversItsCornersAndLeavesTheInsideAlone) {
  Harness h;
  Program& p = h.program();
  // The arguments are the left and right columns, the top and bottom rows and the character code.
  DrawFrame(p.console, 10, 65, 1, 18, 248);
  for (int row = 1; row <= 18; ++row) {
    EXPECT_EQ(h.At(row, 10).code, 248);
    EXPECT_EQ(h.At(row, 65).code, 248);
  }
  for (int column = 10; column <= 65; ++column) {
    EXPECT_EQ(h.At(1, column).code, 248);
    EXPECT_EQ(h.At(18, column).code, 248);
  }
  EXPECT_EQ(h.At(2, 11).code, ' ');
  EXPECT_EQ(h.At(1, 66).code, ' ');
  EXPECT_EQ(CursorRow(p.console), 18);
  EXPECT_EQ(CursorColumn(p.console), 65);
}

TEST(ConsoleTest, ClearWindowBlanksOrScrollsTheRectangleOnly) {
  Harness h;
  Program& p = h.program();
  for (int row = 1; row <= 5; ++row) {
    MoveCursor(p.console, row, 1);
    PrintText(p.console, std::string(10, static_cast<char>('0' + row)));
  }
  MoveCursor(p.console, 20, 20);
  // Rows 2 to 4 of columns 3 to 5 scroll up by one: row 2 takes the 3s, row 3 the 4s, and row 4 is
  // blanked in attribute 17. With a count of 0, as below, the whole rectangle is blanked instead.
  ClearWindow(p.console, 2, 3, 4, 5, 1, 17);
  EXPECT_EQ(h.Row(2).substr(0, 10), "2233322222");
  EXPECT_EQ(h.Row(3).substr(0, 10), "3344433333");
  EXPECT_EQ(h.Row(4).substr(0, 10), "44   44444");
  EXPECT_EQ(h.At(4, 3).attribute, 17);
  ClearWindow(p.console, 1, 1, 1, 10, 0, 102);
  EXPECT_EQ(h.At(1, 10), (Cell{' ', 102}));
  EXPECT_EQ(CursorRow(p.console), 20);
  EXPECT_EQ(CursorColumn(p.console), 20);
}

}  // namespace
}  // namespace volandra
