#pragma once
// The text console: where text lands on the 80 x 25 screen, colours, frames and windows. These
// operations change the screen model only; the terminal shows it when the program next waits.
//
// Control codes in printed text: 7 sounds the beep, 13 ends the line, 10 moves to the next row in
// the same column, 9 advances with blanks to the next tab stop (columns 9, 17, ... 73), and 11,
// 12 and 28 to 31 are swallowed without effect, so that an echoed control key can neither clear
// nor scramble a screen. Every other code shows its CP437 glyph.

#include <string_view>

#include "machine/machine.h"
#include "machine/music.h"
#include "machine/random.h"
#include "machine/screen.h"

namespace volandra {

// What every activity works with: the machine, the screen model, the one random generator and the
// options and flags that the key reads and prompts share across the whole run.
struct Console {
  explicit Console(Machine& machine) : machine(machine) {}
  Machine& machine;
  Screen screen;
  Random random;
  bool music_on = true;
  bool colour_on = true;
  // Set by the failure guards of the search and the tests; cleared by ShowEntryError and by the
  // tests before each file operation they guard. The search reads it before each scan.
  bool failure_flag = false;
  // F10 waits here until the main menu's next key read opens the music and colour section.
  bool f10_pending = false;
  // F1 to F4 set the options once the section has been opened.
  bool option_keys_live = false;
  // The music player's state, kept from one string to the next.
  MusicPlayerState player;
};

// A place on the screen, 1-based.
struct ScreenPosition {
  int row = 1;
  int column = 1;
};

void ClearScreen(Console& console);
void MoveCursor(Console& console, int row, int column);
void PrintText(Console& console, std::string_view text);
void PrintAt(Console& console, int row, int column, std::string_view text);
void EndLine(Console& console);
void PrintNumber(Console& console, long n);
void SetColours(Console& console, int foreground, int background);
int CursorRow(const Console& console);
int CursorColumn(const Console& console);
ScreenPosition CursorPosition(const Console& console);

// Starts a generator from --seed N, or without one from the time of day, as at start-up.
void SeedRandom(Random& random, Machine& machine);

// Light grey on blue with colour, light grey on black without.
void ApplyTextColours(Console& console);
// Blanks of the normal background, for ClearWindow: blue with colour, black without.
int WindowAttribute(const Console& console);
void DrawFrame(Console& console, int left, int right, int top, int bottom, int character_code);
void ClearWindow(Console& console, int top, int left, int bottom, int right, int lines,
                 int attribute);

}  // namespace volandra
