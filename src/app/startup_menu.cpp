#include "app/startup_menu.h"

#include <cmath>
#include <string>
#include <string_view>

#include "app/menu_dispatch.h"
#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "states/state_table.h"

namespace volandra {
namespace {

constexpr std::string_view kChoiceKeys = "12345678DST";
constexpr int kTestChoice = 11;

void SeedRandom(Program& program) {
  const Machine& machine = program.machine;
  if (machine.fixed_seed) {
    program.random.Seed(*machine.fixed_seed);
  } else {
    program.random.Seed(static_cast<std::uint64_t>(machine.clock.SecondsSinceMidnight() * 1000.0));
  }
}

void PrintLineAt(Program& program, int row, int column, std::string_view text) {
  PrintAt(program, row, column, text);
  EndLine(program);
}

void DrawMainMenu(Program& program) {
  ClearScreen(program);
  PrintLineAt(program, 2, 24, "V O L A N D R A");
  PrintLineAt(program, 4, 17, "QUIZ MENU:");
  PrintLineAt(program, 6, 15, "1. State Name             5. Statehood Date/Rank");
  PrintLineAt(program, 8, 15, "2. State Capital          6. State Nickname(s)");
  PrintLineAt(program, 10, 15, "3. Geographic Region      7. Pot Luck");
  PrintLineAt(program, 12, 15, "4. Population/Area Rank   8. Review All Summaries");
  PrintLineAt(program, 14, 15, "             0. Quit Program");
  PrintLineAt(program, 16, 15, "<D>irections         <S>earch         <T>est");
  MoveCursor(program, 20, 15);
  PrintText(program, "Enter your choice (0 to 8, <D>, <S>, or <T>) ");
  if (program.shell.ColourOn) {
    SetColours(program, 4, 1);
  } else {
    SetColours(program, 7, 0);
  }
  DrawFrame(program, 10, 65, 1, 18, 248);
  ApplyTextColours(program);
}

// The menu key as a choice: its position in "12345678DST", 0 when it is not there.
int ChoiceOf(const std::string& key) {
  if (key.size() != 1) return 0;
  const std::size_t position = kChoiceKeys.find(key[0]);
  return position == std::string_view::npos ? 0 : static_cast<int>(position) + 1;
}

}  // namespace

void RunProgram(Program& program) {
  ShellState& shell = program.shell;
  SeedRandom(program);
  FillAnswerLabels(program);
  shell.ColourOn = !program.machine.terminal.Monochrome();
  shell.MusicOn = true;
  // F10 is reserved from here on by the key reads themselves.
  SetColours(program, 7, 0);
  ClearScreen(program);
  FillTuneTable(program);
  ShowTitleScreen(program);
  PrintLineAt(program, 23, 70, " v1.2");
  MoveCursor(program, 24, 35);
  if (shell.MusicOn) PlayMusic(program, "MB" + program.data.TuneTable[0]);
  PrintText(program, "WAIT - LOADING STATE DATA");
  LoadStateData(program);
  WaitForEnter(program);
  RunMainMenu(program);
}

void ShowTitleScreen(Program& program) {
  const bool colour = program.shell.ColourOn;
  for (int k = 1; k <= 10; ++k) {
    if (colour) {
      if (k % 2 == 1) {
        SetColours(program, 4, 1);
      } else {
        SetColours(program, 1, 4);
      }
    } else if (k % 2 == 0) {
      SetColours(program, 0, 1);
    } else {
      // Light grey is the background that a monochrome display shows (as reverse video), so the
      // odd outlines stay visible and stand apart from the even ones.
      SetColours(program, 0, 7);
    }
    DrawFrame(program, 3 * k, 79 - 3 * k, k, 23 - k, 32);
    ReadFeedbackWords(program, k);
  }
  const auto title_colours = [&] {
    if (colour) {
      SetColours(program, 0, 7);
    } else {
      SetColours(program, 0, 1);
    }
  };
  title_colours();
  PrintLineAt(program, 11, 15, "-=**    V O L A N D R A  **=-");
  PrintLineAt(program, 14, 39, "by");
  // The program's authors as a group: no single person is named.
  PrintLineAt(program, 16, 31, "the VOLANDRA authors");
  title_colours();
}

void RunMainMenu(Program& program) {
  ShellState& shell = program.shell;
  for (;;) {
    ApplyTextColours(program);
    shell.MenuRedrawRequested = false;
    shell.MenuChoice = 0;
    shell.LeaveRequested = false;
    if (shell.StateLimit < 1) shell.StateLimit = 50;
    DrawMainMenu(program);
    for (;;) {
      MoveCursor(program, 20, 60);
      PrintText(program, "-->");
      ReadChoiceKey(program);
      if (shell.MenuRedrawRequested) break;
      if (shell.LastKey == "0" || shell.LeaveRequested) {
        if (ConfirmExit(program)) return;
        break;
      }
      shell.MenuChoice = ChoiceOf(shell.LastKey);
      if (shell.MenuChoice != 0) break;
      ShowEntryError(program, "Try one of the single keys given in the list. ");
    }
    if (shell.MenuRedrawRequested || shell.MenuChoice == 0) continue;
    // F3 or F4 during the wait may have changed the normal colours; the activity starts in them.
    ApplyTextColours(program);
    ClearScreen(program);
    if (shell.MenuChoice != kTestChoice) MoveCursor(program, 1, 15);
    RunActivity(program, shell.MenuChoice);
  }
}

void ShowDirections(Program& program) {
  static constexpr const char* kLines[] = {
      "   This program is designed to test you on North American States in",
      " various ways:  by name, region, capital, date admitted, rank of admission",
      " population and area, and popular symbols in partially random combinations.",
      "",
      "    When you enter a name, you will be provided with graphic cues as to the",
      " number of letters or spaces required.  Backspacing to correct spelling is",
      " accepted.  Only the year is required for dates.  You may also Search the data",
      " for names or dates.  You may review the data by choosing #8 from the Menu.",
      " You may obtain a multiple choice test by selecting <T>.",
      "",
      "      You may Exit the program by entering zero (0) from the Menu.",
      "",
      "      You may press </> or <ESC> for any question to return to the Menu or",
      "<@> to obtain a score or to review errors.  Press <?> for a Hint.",
      "",
      "    If you wish to limit the number of States, enter the highest",
      " State number (in sequence) you wish to review.  For example, enter 5 if",
      "you wish to review the first 5 States only; else all 50 will be used.",
  };
  for (const char* line : kLines) {
    PrintText(program, line);
    EndLine(program);
  }
  MoveCursor(program, 23, 1);
  const std::string entry =
      ReadLine(program, "Enter your number (1 - 50) [50 default] and press <ENTER>");
  // Compared as a double first, so that an entry like 1e999 cannot overflow the conversion.
  const double rounded = std::round(NumericValue(entry));
  program.shell.StateLimit = rounded >= 1 && rounded < 50 ? static_cast<int>(rounded) : 50;
}

bool ConfirmExit(Program& program) {
  ShellState& shell = program.shell;
  ClearScreen(program);
  MoveCursor(program, 10, 17);
  shell.LastKey = ReadLine(program, "Are you sure you want to stop? (Y/N) [Y]");
  if (shell.LastKey == "n" || shell.LastKey == "N") return false;
  ClearScreen(program);
  PrintLineAt(program, 10, 15, "END OF THE STATE REVIEW/QUIZ");
  if (shell.ColourOn) SetColours(program, 7, 0);
  return true;
}

}  // namespace volandra
