#include "console/console.h"

#include <string>

#include "console/sound_operations.h"
#include "console/string_helpers.h"

namespace volandra {
namespace {

constexpr int kLastScrollRow = 24;

// Moves to the next row, keeping the column; rows 1 to 24 scroll when it is already on row 24.
void NextRow(Program& program) {
  Screen& screen = program.screen;
  if (screen.CursorRow() >= kLastScrollRow) {
    screen.ScrollUp(1, 1, kLastScrollRow, kScreenColumns, 1, screen.CurrentAttribute() & 0x7F);
    screen.SetCursor(kLastScrollRow, screen.CursorColumn());
  } else {
    screen.SetCursor(screen.CursorRow() + 1, screen.CursorColumn());
  }
}

void PutGlyph(Program& program, unsigned char code) {
  Screen& screen = program.screen;
  screen.Put(screen.CursorRow(), screen.CursorColumn(), Cell{code, screen.CurrentAttribute()});
  if (screen.CursorColumn() == kScreenColumns) {
    EndLine(program);
  } else {
    screen.SetCursor(screen.CursorRow(), screen.CursorColumn() + 1);
  }
}

void PrintCharacter(Program& program, unsigned char code) {
  switch (code) {
    case 7:
      Beep(program);
      return;
    case 13:
      EndLine(program);
      return;
    case 10:
      NextRow(program);
      return;
    case 9:
      do {
        PutGlyph(program, ' ');
      } while ((program.screen.CursorColumn() - 1) % 8 != 0);
      return;
    case 11:
    case 12:
    case 28:
    case 29:
    case 30:
    case 31:
      return;
    default:
      PutGlyph(program, code);
  }
}

}  // namespace

void ClearScreen(Program& program) {
  program.screen.Fill(1, 1, kScreenRows, kScreenColumns, program.screen.CurrentAttribute() & 0x7F);
  program.screen.SetCursor(1, 1);
}

void MoveCursor(Program& program, int row, int column) {
  program.screen.SetCursor(row, column);
}

void PrintText(Program& program, std::string_view text) {
  const int length = static_cast<int>(text.size());
  if (length <= kScreenColumns && CursorColumn(program) + length - 1 > kScreenColumns) {
    EndLine(program);
  }
  for (const char c : text) PrintCharacter(program, static_cast<unsigned char>(c));
}

void PrintAt(Program& program, int row, int column, std::string_view text) {
  MoveCursor(program, row, column);
  PrintText(program, text);
}

void EndLine(Program& program) {
  program.screen.SetCursor(program.screen.CursorRow(), 1);
  NextRow(program);
}

void PrintNumber(Program& program, long n) {
  PrintText(program, NumberWithSign(n) + " ");
}

void SetColours(Program& program, int foreground, int background) {
  const bool blink = foreground >= 16;
  program.screen.SetAttribute(MakeAttribute(foreground % 16, background % 8, blink));
}

int CursorRow(const Program& program) {
  return program.screen.CursorRow();
}
int CursorColumn(const Program& program) {
  return program.screen.CursorColumn();
}

void ApplyTextColours(Program& program) {
  SetColours(program, 7, program.shell.ColourOn ? 1 : 0);
}

int WindowAttribute(const Program& program) {
  return program.shell.ColourOn ? MakeAttribute(1, 1, false) : MakeAttribute(0, 0, false);
}

void DrawFrame(Program& program, int left, int right, int top, int bottom, int character_code) {
  const std::string single(1, static_cast<char>(character_code));
  for (int row = top; row <= bottom; ++row) {
    MoveCursor(program, row, left);
    PrintText(program, single);
    MoveCursor(program, row, right);
    PrintText(program, single);
  }
  const std::string line(static_cast<std::size_t>(right - left), static_cast<char>(character_code));
  MoveCursor(program, top, left);
  PrintText(program, line);
  EndLine(program);
  MoveCursor(program, bottom, left);
  PrintText(program, line);
}

void ClearWindow(Program& program, int top, int left, int bottom, int right, int lines,
                 int attribute) {
  const auto attribute_byte = static_cast<std::uint8_t>(attribute);
  if (lines == 0) {
    program.screen.Fill(top, left, bottom, right, attribute_byte);
  } else {
    program.screen.ScrollUp(top, left, bottom, right, lines, attribute_byte);
  }
}

}  // namespace volandra
