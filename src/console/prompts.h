#pragma once
// The shell's prompts on rows 23 and 24: the error message, the single-key read and the
// Enter pause.

#include <string>
#include <string_view>

#include "app/program.h"

namespace volandra {

// Row 23 of `rule_character`, row 24 blank, both to column 79; the cursor ends at row 24,
// column 80.
void ClearPromptLines(Program& program, int rule_character);
// Reports a rejected entry and waits for any key; returns it with a to z upper-cased.
std::string ShowEntryError(Program& program, std::string_view message);
// Reads one key into LastKey, upper-cased, echoing it at the entry position (not in the review).
void ReadChoiceKey(Program& program);
// "/", or an entry that ESC ended: the user leaves.
bool IsLeaveEntry(std::string_view entry);
bool IsYes(const Program& program);
// Waits for Enter only, then clears the screen.
void WaitForEnter(Program& program);

}  // namespace volandra
