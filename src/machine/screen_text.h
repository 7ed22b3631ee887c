#pragma once
// The screen as a person reads it: what changed from one presented screen to the next, as lines
// of text in reading order, for a screen reader, a braille display, the line mode and the trace.
//
// - Every row with a changed glyph is read whole, its unchanged words too ("A) Buckeye").
// - Decoration is left out: box, block and shade glyphs, the map, runs of one glyph (frames and
//   rules), a glyph that stands alone where the same glyph stands above or below it (the sides of
//   a frame), lone bars and arrows, marks glued before a word ("»The State Bird"). Dot runs
//   ("... is the Nickname for Ohio.") are kept: they mark where the answer goes.
// - Where a key or a line is awaited, everything from the first changed row down to the cursor
//   is read (a new question with all its choices), then the changed rows below the cursor, and
//   the cursor's row, where the answer goes, last.
// - During a pause the changed rows are read in order.

#include <string>
#include <vector>

#include "machine/screen.h"
#include "machine/terminal.h"

namespace volandra {

// The lines to read when `after` replaces `before` (a blank Screen() for the first screen): CP437
// text, blanks between words kept to at most two, no empty line. Nothing when no glyph changed.
std::vector<std::string> ScreenText(const Screen& before, const Screen& after,
                                    Presenting presenting);

// One row's words as ScreenText reads them, decoration left out ("" for a row of decoration).
std::string ReadableRow(const Screen& screen, int row);

}  // namespace volandra
