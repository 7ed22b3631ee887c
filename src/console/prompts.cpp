/*
 * Draws the prompts on the two lower rows and reads the answers through the key functions, which
 * bring the terminal up to date before they wait. ClearPromptLines moves the cursor, so callers
 * save the entry position first and place the cursor again afterwards.
 */
#include "console/prompts.h"

#include "console/key_input.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "machine/ascii.h"

namespace volandra {

void ClearPromptLines(Console& console, int rule_character) {
  MoveCursor(console, 23, 1);
  PrintText(console, std::string(79, static_cast<char>(rule_character)));
  MoveCursor(console, 24, 1);
  PrintText(console, std::string(79, ' '));
}

std::string ShowEntryError(Console& console, std::string_view message, ScreenPosition entry) {
  Beep(console);
  ClearPromptLines(console, 223);
  MoveCursor(console, 24, 5);
  SetColours(console, 16, console.colour_on ? 4 : 7);
  PrintText(console, message);
  PrintText(console, " + [ENTER] .");
  ApplyTextColours(console);
  static constexpr double kFrequencies[] = {100, 200, 300, 400, 500};
  for (int i = 0; i < 5; ++i) {
    // Draw gives 1 to 5, hence the minus one for the index. The draws come from the generator the
    // whole console shares, so each error moves its sequence on.
    const double frequency = kFrequencies[console.random.Draw(5) - 1];
    const int ticks = console.random.Draw(5);
    PlayTone(console, frequency, ticks);
  }
  console.failure_flag = false;
  const std::string key = WaitKey(console);
  MoveCursor(console, entry.row, entry.column);
  PrintText(console, "    ");
  ClearPromptLines(console, 223);
  return UpperCaseAscii(key);
}

ChoiceKey ReadChoiceKey(Console& console, ChoiceEcho echo, const F10Action& on_f10) {
  ChoiceKey read;
  // Must be taken before ClearPromptLines moves the cursor away from the place of the echo.
  read.entry = CursorPosition(console);
  ClearPromptLines(console, '_');
  MoveCursor(console, 24, 5);
  PrintText(console, "[/] or [ESC] to Exit or Return to the Menu. ");
  std::string key;
  while (key.empty()) {
    // Checked before each wait, so an F10 pressed earlier on another screen acts at once. The flag
    // is cleared before the action runs, so reads inside it don't find the same press again. An
    // empty result from the action keeps the loop going.
    if (on_f10 && console.f10_pending) {
      console.f10_pending = false;
      key = on_f10();
    } else {
      key = WaitKeyOrReserved(console);
    }
  }
  read.key = UpperCaseAscii(key);
  MoveCursor(console, read.entry.row, read.entry.column);
  if (echo == ChoiceEcho::kShown) {
    PrintText(console, read.key);
    EndLine(console);
  }
  read.leave = IsLeaveEntry(read.key);
  return read;
}

// A slash counts only when it is the whole entry, but ESC counts as the last character of any
// entry, because ReadWholeLine appends it to what was typed.
bool IsLeaveEntry(std::string_view entry) {
  return entry == "/" || (!entry.empty() && entry.back() == 27);
}

bool IsYes(std::string_view key) {
  return key == "y" || key == "Y";
}

void WaitForEnter(Console& console) {
  ClearPromptLines(console, 240);
  MoveCursor(console, 24, 20);
  PrintText(console, "Press the <ENTER> Key to Continue");
  while (WaitKey(console) != "\r") {
  }
  ClearScreen(console);
}

}  // namespace volandra
