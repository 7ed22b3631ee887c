#pragma once
// Key reads and line entry. Reserved function keys are taken here, between the program's steps:
// F10 is remembered for the main menu, and F1 to F4 (once the music and colour section has been
// opened) set the options; neither ever reaches the caller.
//
// Line entry: printable keys (and tab and Ctrl+J, shown as blanks) are echoed and put in at the
// cursor, or over the character there after Insert has switched to overwriting (Insert again
// switches back). Left, Right, Home and End move the cursor in the line, Backspace removes the
// character before it and Delete the one under it. Enter ends the line, and ESC ends it at once
// with ESC as its last character, so one key press leaves a question. The longest entry is what
// fits on the rest of the row, up to column 79, so that an entry never wraps or scrolls the
// screen, or less where the caller asks; a key beyond that beeps.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console.h"

namespace volandra {

// The next key, or "" when none is waiting.
std::string PollKey(Console& console);
// Waits for the next key that is not reserved.
std::string WaitKey(Console& console);
// Waits for one key; "" when it was a reserved key that has been acted on.
std::string WaitKeyOrReserved(Console& console);
// Throws away the keys typed ahead.
void DiscardPendingKeys(Console& console);

// Prints the prompt and "? ", reads a line and returns its first field.
std::string ReadLine(Console& console, std::string_view prompt);
// Reads a line without prompt and returns it whole.
std::string ReadWholeLine(Console& console);
// The same with at most `longest` characters, so that the entry and its cursor stay in the
// `longest` + 1 columns from where it starts.
std::string ReadWholeLine(Console& console, std::size_t longest);
// The field rules of ReadLine: leading blanks, tabs and line feeds skipped; a quoted field up to
// the next quote (or the end); else up to the first comma. Trailing blanks stay.
std::string LineField(std::string_view line);

bool IsExtendedKey(std::string_view key);

}  // namespace volandra
