/*
 * Writes text into the screen's cells the way a terminal does, with wrapping, control codes and
 * scrolling. PrintText passes each byte to PrintCharacter, which acts on the control codes and
 * leaves the rest to PutGlyph; line ends meet in EndLine and NextRow, where scrolling happens. The
 * cursor and the current attribute live in console.screen and are shared by all callers, so a
 * colour or position set once holds for the output that follows. Rows and columns count from 1.
 */
#include "console/console.h"

#include <string>

#include "console/sound_operations.h"
#include "console/string_helpers.h"

namespace volandra {
namespace {

// Text output scrolls the rows down to this one; anything below stays where it is.
constexpr int kLastScrollRow = 24;

// Moves to the next row, keeping the column; rows 1 to 24 scroll when it is already on row 24.
void NextRow(Console& console) {
  Screen& screen = console.screen;
  // A cursor below row 24 takes this branch too: the rows above scroll and the cursor comes back
  // up to row 24.
  if (screen.CursorRow() >= kLastScrollRow) {
    // The mask drops the blink bit, so that the new blank row does not blink: attribute 9F hex
    // fills as 1F.
    screen.ScrollUp(1, 1, kLastScrollRow, kScreenColumns, 1, screen.CurrentAttribute() & 0x7F);
    screen.SetCursor(kLastScrollRow, screen.CursorColumn());
  } else {
    screen.SetCursor(screen.CursorRow() + 1, screen.CursorColumn());
  }
}

void PutGlyph(Console& console, unsigned char code) {
  Screen& screen = console.screen;
  screen.Put(screen.CursorRow(), screen.CursorColumn(), Cell{code, screen.CurrentAttribute()});
  // Wraps as soon as the last column is filled, not at the next character, so a glyph there on row
  // 24 scrolls the screen at once.
  if (screen.CursorColumn() == kScreenColumns) {
    EndLine(console);
  } else {
    screen.SetCursor(screen.CursorRow(), screen.CursorColumn() + 1);
  }
}

void PrintCharacter(Console& console, unsigned char code) {
  // Code 13 returns to column 1 and also moves down, while 10 moves down in the same column; 13
  // followed by 10 therefore advances two rows.
  switch (code) {
    case 7:
      Beep(console);
      return;
    case 13:
      EndLine(console);
      return;
    case 10:
      NextRow(console);
      return;
    case 9:
      // Writes at least one space, then stops at column 1, 9, 17 and so on: from column 5 it
      // writes four, from column 9 eight. A wrap to column 1 ends it as well.
      do {
        PutGlyph(console, ' ');
      } while ((console.screen.CursorColumn() - 1) % 8 != 0);
      return;
    // These codes are swallowed: they draw nothing and leave the cursor alone.
    case 11:
    case 12:
    case 28:
    case 29:
    case 30:
    case 31:
      return;
    default:
      PutGlyph(console, code);
  }
}

}  // namespace

void ClearScreen(Console& console) {
  console.screen.Fill(1, 1, kScreenRows, kScreenColumns, console.screen.CurrentAttribute() & 0x7F);
  console.screen.SetCursor(1, 1);
}

void MoveCursor(Console& console, int row, int column) {
  console.screen.SetCursor(row, column);
}

void PrintText(Console& console, std::string_view text) {
  const int length = static_cast<int>(text.size());
  // A text that fits on a row but not on the rest of this one starts on the next. With 80 columns,
  // ten characters at column 71 end at 80 and stay, while at column 72 they move. Longer texts
  // start in place and wrap by character. The length counts bytes, control codes included.
  if (length <= kScreenColumns && CursorColumn(console) + length - 1 > kScreenColumns) {
    EndLine(console);
  }
  for (const char c : text) PrintCharacter(console, static_cast<unsigned char>(c));
}

void PrintAt(Console& console, int row, int column, std::string_view text) {
  MoveCursor(console, row, column);
  PrintText(console, text);
}

void EndLine(Console& console) {
  // The column is reset first because NextRow keeps it.
  console.screen.SetCursor(console.screen.CursorRow(), 1);
  NextRow(console);
}

void PrintNumber(Console& console, long n) {
  PrintText(console, NumberWithSign(n) + " ");
}

void SetColours(Console& console, int foreground, int background) {
  // Foregrounds 16 to 31 are the colours 0 to 15 blinking: 20 gives blinking 4.
  const bool blink = foreground >= 16;
  console.screen.SetAttribute(MakeAttribute(foreground % 16, background % 8, blink));
}

int CursorRow(const Console& console) {
  return console.screen.CursorRow();
}
int CursorColumn(const Console& console) {
  return console.screen.CursorColumn();
}

ScreenPosition CursorPosition(const Console& console) {
  return {console.screen.CursorRow(), console.screen.CursorColumn()};
}

void SeedRandom(Random& random, Machine& machine) {
  random.Seed(machine.fixed_seed
                  ? *machine.fixed_seed
                  : static_cast<std::uint64_t>(machine.clock.SecondsSinceMidnight() * 1000.0));
}

void ApplyTextColours(Console& console) {
  SetColours(console, 7, console.colour_on ? 1 : 0);
}

int WindowAttribute(const Console& console) {
  // Foreground and background are the same colour, so characters drawn with this attribute do not
  // show.
  return console.colour_on ? MakeAttribute(1, 1, false) : MakeAttribute(0, 0, false);
}

// Keep `right` below the last column when the frame reaches row 24, since a glyph in that column
// there scrolls the rows above.
void DrawFrame(Console& console, int left, int right, int top, int bottom, int character_code) {
  const std::string single(1, static_cast<char>(character_code));
  for (int row = top; row <= bottom; ++row) {
    MoveCursor(console, row, left);
    PrintText(console, single);
    MoveCursor(console, row, right);
    PrintText(console, single);
  }
  // One short of the full width, as the loop has already drawn the right edge: from 10 to 20 it
  // covers columns 10 to 19.
  const std::string line(static_cast<std::size_t>(right - left), static_cast<char>(character_code));
  MoveCursor(console, top, left);
  PrintText(console, line);
  EndLine(console);
  MoveCursor(console, bottom, left);
  PrintText(console, line);
}

// Zero `lines` blanks the whole window; other values scroll it up by that many. The edges come as
// top, left, bottom, right, unlike DrawFrame's order, and the cursor is not moved.
void ClearWindow(Console& console, int top, int left, int bottom, int right, int lines,
                 int attribute) {
  const auto attribute_byte = static_cast<std::uint8_t>(attribute);
  if (lines == 0) {
    console.screen.Fill(top, left, bottom, right, attribute_byte);
  } else {
    console.screen.ScrollUp(top, left, bottom, right, lines, attribute_byte);
  }
}

}  // namespace volandra
