#include "console/prompts.h"

#include "app/music_colour_section.h"
#include "console/console.h"
#include "console/key_input.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"

namespace volandra {
namespace {

constexpr int kReviewChoice = 8;

}  // namespace

void ClearPromptLines(Program& program, int rule_character) {
  MoveCursor(program, 23, 1);
  PrintText(program, std::string(79, static_cast<char>(rule_character)));
  MoveCursor(program, 24, 1);
  PrintText(program, std::string(79, ' '));
}

std::string ShowEntryError(Program& program, std::string_view message) {
  ShellState& shell = program.shell;
  Beep(program);
  shell.LastKey.clear();
  shell.LeaveRequested = false;
  ClearPromptLines(program, 223);
  MoveCursor(program, 24, 5);
  SetColours(program, 16, shell.ColourOn ? 4 : 7);
  PrintText(program, message);
  PrintText(program, " + [ENTER] .");
  ApplyTextColours(program);
  static constexpr double kFrequencies[] = {100, 200, 300, 400, 500};
  for (int i = 0; i < 5; ++i) {
    const double frequency = kFrequencies[program.random.Draw(5) - 1];
    const int ticks = program.random.Draw(5);
    PlayTone(program, frequency, ticks);
  }
  shell.FailureFlag = false;
  const std::string key = WaitKey(program);
  shell.LeaveRequested = IsLeaveEntry(key);
  shell.LastKey.clear();
  MoveCursor(program, shell.EntryRow, shell.EntryColumn);
  PrintText(program, "    ");
  ClearPromptLines(program, 223);
  return UpperCaseAscii(key);
}

void ReadChoiceKey(Program& program) {
  ShellState& shell = program.shell;
  const int entry_row = CursorRow(program);
  const int entry_column = CursorColumn(program);
  shell.EntryRow = entry_row;
  shell.EntryColumn = entry_column;
  ClearPromptLines(program, '_');
  MoveCursor(program, 24, 5);
  PrintText(program, "[/] or [ESC] to Exit or Return to the Menu. ");
  shell.LastKey.clear();
  std::string key;
  while (key.empty()) {
    if (shell.MenuChoice == 0 && !shell.SectionOpen && shell.F10Pending) {
      shell.F10Pending = false;
      key = MusicColourSection(program);
    } else {
      key = WaitKeyOrReserved(program);
    }
  }
  // The section's own key read moved the entry position; the echo belongs at ours.
  shell.EntryRow = entry_row;
  shell.EntryColumn = entry_column;
  shell.LastKey = UpperCaseAscii(key);
  MoveCursor(program, entry_row, entry_column);
  if (shell.MenuChoice != kReviewChoice) {
    PrintText(program, shell.LastKey);
    EndLine(program);
  }
  shell.LeaveRequested = IsLeaveEntry(shell.LastKey);
}

bool IsLeaveEntry(std::string_view entry) {
  return entry == "/" || (!entry.empty() && entry.back() == 27);
}

bool IsYes(const Program& program) {
  return program.shell.LastKey == "y" || program.shell.LastKey == "Y";
}

void WaitForEnter(Program& program) {
  ClearPromptLines(program, 240);
  MoveCursor(program, 24, 20);
  PrintText(program, "Press the <ENTER> Key to Continue");
  program.shell.EntryRow = CursorRow(program);
  program.shell.EntryColumn = CursorColumn(program);
  while (WaitKey(program) != "\r") {
  }
  program.shell.LeaveRequested = false;
  ClearScreen(program);
}

}  // namespace volandra
