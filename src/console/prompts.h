#pragma once
// The prompts on rows 23 and 24: the error message, the single-key read and the Enter pause.

#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"

namespace volandra {

// A key read by ReadChoiceKey.
struct ChoiceKey {
  // a to z upper-cased.
  std::string key;
  // "/" or ESC: the user leaves.
  bool leave = false;
  // Where the key was echoed, which ShowEntryError blanks.
  ScreenPosition entry;
};

enum class ChoiceEcho { kShown, kHidden };

// Runs in place of the key wait when F10 has been pressed, and returns the key that stands for
// the read. Only the main menu gives one: everywhere else F10 waits for the menu.
using F10Action = std::function<std::string()>;

// Row 23 of `rule_character`, row 24 blank, both to column 79; the cursor ends at row 24,
// column 80.
void ClearPromptLines(Console& console, int rule_character);
// Reports a rejected entry, waits for any key, blanks four cells of the entry and returns the key
// with a to z upper-cased.
std::string ShowEntryError(Console& console, std::string_view message, ScreenPosition entry);
// Reads one key at the cursor, with the exit prompt on row 24, and echoes it there unless hidden.
ChoiceKey ReadChoiceKey(Console& console, ChoiceEcho echo = ChoiceEcho::kShown,
                        const F10Action& on_f10 = nullptr);
// "/", or a key or an entry that ESC ended: the user leaves.
bool IsLeaveEntry(std::string_view entry);
bool IsYes(std::string_view key);
// Waits for Enter only, then clears the screen.
void WaitForEnter(Console& console);

}  // namespace volandra
