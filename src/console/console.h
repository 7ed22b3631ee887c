#pragma once
// The text console: where text lands on the 80 x 25 screen, colours, frames and windows. These
// operations change the screen model only; the terminal shows it when the program next waits.
//
// Control codes in printed text: 7 sounds the beep, 13 ends the line, 10 moves to the next row in
// the same column, 9 advances with blanks to the next tab stop (columns 9, 17, ... 73), and 11,
// 12 and 28 to 31 are swallowed without effect, so that an echoed control key can neither clear
// nor scramble a screen. Every other code shows its CP437 glyph.

#include <string_view>

#include "app/program.h"

namespace volandra {

void ClearScreen(Program& program);
void MoveCursor(Program& program, int row, int column);
void PrintText(Program& program, std::string_view text);
void PrintAt(Program& program, int row, int column, std::string_view text);
void EndLine(Program& program);
void PrintNumber(Program& program, long n);
void SetColours(Program& program, int foreground, int background);
int CursorRow(const Program& program);
int CursorColumn(const Program& program);

// Light grey on blue with colour, light grey on black without.
void ApplyTextColours(Program& program);
// Blanks of the normal background, for ClearWindow: blue with colour, black without.
int WindowAttribute(const Program& program);
void DrawFrame(Program& program, int left, int right, int top, int bottom, int character_code);
void ClearWindow(Program& program, int top, int left, int bottom, int right, int lines,
                 int attribute);

}  // namespace volandra
