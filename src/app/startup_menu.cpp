/*
 * Takes the program from its first screen to the confirmed exit. Start-up sets the colours and
 * fills the tables that the title screen and the tune read, loads the state data, and then hands
 * over to the menu loop. That loop reads a key, has it turned into a choice, runs the activity and
 * draws the menu again. Everything works on the one Program, so a state limit or colour changed in
 * one activity is still in force in the next.
 */
#include "app/startup_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/menu_dispatch.h"
#include "app/music_colour_section.h"
#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "quiz/map_quiz.h"
#include "states/state_table.h"

namespace volandra {
namespace {

void PrintLineAt(Console& console, int row, int column, std::string_view text) {
  PrintAt(console, row, column, text);
  EndLine(console);
}

void DrawMainMenu(Console& console) {
  ClearScreen(console);
  PrintLineAt(console, 2, 24, "V O L A N D R A");
  PrintLineAt(console, 4, 17, "QUIZ MENU:");
  PrintLineAt(console, 6, 15, "1. State Name             5. Statehood Date/Rank");
  PrintLineAt(console, 8, 15, "2. State Capital          6. State Nickname(s)");
  PrintLineAt(console, 10, 15, "3. Geographic Region      7. Pot Luck");
  PrintLineAt(console, 12, 15, "4. Population/Area Rank   8. Review All Summaries");
  PrintLineAt(console, 14, 15, "             0. Quit Program");
  PrintLineAt(console, 16, 15, "<D>irections         <S>earch         <T>est");
  MoveCursor(console, 20, 15);
  PrintText(console, "Enter your choice (0 to 8, <D>, <S>, or <T>) ");
  // Set after the menu texts are printed, so that the frame alone takes these colours; the normal
  // ones come back below it.
  if (console.colour_on) {
    SetColours(console, 4, 1);
  } else {
    SetColours(console, 7, 0);
  }
  DrawFrame(console, 10, 65, 1, 18, 248);
  ApplyTextColours(console);
}

}  // namespace

void RunProgram(Program& program) {
  Console& console = program.console;
  SeedRandom(console.random, console.machine);
  FillAnswerLabels(program.data);
  // Must come before the title screen, which picks its colours by this flag.
  console.colour_on = !console.machine.terminal.Monochrome();
  console.music_on = true;
  // F10 is reserved from here on by the key reads themselves.
  SetColours(console, 7, 0);
  ClearScreen(console);
  // The opening tune is entry 0 of this table, so the filling has to come before PlayMusic.
  FillTuneTable(program.data);
  ShowTitleScreen(console, program.data);
  PrintLineAt(console, 23, 70, " v1.2");
  MoveCursor(console, 24, 35);
  if (console.music_on) PlayMusic(console, "MB" + program.data.tune_table[0]);
  PrintText(console, "WAIT - LOADING STATE DATA");
  LoadStateData(program.data);
  WaitForEnter(console);
  if (program.map_quiz_first) {
    MoveCursor(console, 1, 15);
    RunMapQuiz(console, program.data, program.quiz, program.state_limit);
  }
  RunMainMenu(program);
}

void ShowTitleScreen(Console& console, StateData& data) {
  const bool colour = console.colour_on;
  for (int k = 1; k <= 10; ++k) {
    if (colour) {
      if (k % 2 == 1) {
        SetColours(console, 4, 1);
      } else {
        SetColours(console, 1, 4);
      }
    } else if (k % 2 == 0) {
      SetColours(console, 0, 1);
    } else {
      // Light grey is the background that a monochrome display shows (as reverse video), so the
      // odd outlines stay visible and stand apart from the even ones.
      SetColours(console, 0, 7);
    }
    // Each frame lies inside the one before, three columns and one row further in on every side: k
    // = 1 spans columns 3 to 76 and rows 1 to 22, k = 10 columns 30 to 49 and rows 10 to 13.
    // Character 32 is a space, so the frame shows by its background colour alone.
    DrawFrame(console, 3 * k, 79 - 3 * k, k, 23 - k, 32);
    ReadFeedbackWords(data, k);
  }
  const auto title_colours = [&] {
    if (colour) {
      SetColours(console, 0, 7);
    } else {
      SetColours(console, 0, 1);
    }
  };
  title_colours();
  PrintLineAt(console, 11, 15, "-=**    V O L A N D R A  **=-");
  PrintLineAt(console, 14, 39, "by");
  // The program's authors as a group: no single person is named.
  PrintLineAt(console, 16, 31, "the VOLANDRA authors");
  title_colours();
}

// The outer loop draws the menu afresh; the inner one asks again on the same screen after a key
// that chooses nothing. Declining the exit leaves choice empty, which leads back to a fresh menu.
void RunMainMenu(Program& program) {
  Console& console = program.console;
  for (;;) {
    ApplyTextColours(console);
    // The music and colour section takes the screen; the menu is drawn again after it.
    bool section_opened = false;
    const auto open_section = [&] {
      section_opened = true;
      return MusicColourSection(console);
    };
    std::optional<MenuChoice> choice;
    DrawMainMenu(console);
    for (;;) {
      MoveCursor(console, 20, 60);
      PrintText(console, "-->");
      const ChoiceKey read = ReadChoiceKey(console, ChoiceEcho::kShown, open_section);
      // Tested before read.key, so the key that closed the section chooses nothing: a 0 pressed
      // there brings the menu back instead of the exit question.
      if (section_opened) break;
      if (read.key == "0" || read.leave) {
        if (ConfirmExit(console)) return;
        break;
      }
      choice = ChoiceOfKey(read.key);
      if (choice) break;
      ShowEntryError(console, "Try one of the single keys given in the list. ", read.entry);
    }
    if (section_opened || !choice) continue;
    // F3 or F4 during the wait may have changed the normal colours; the activity starts in them.
    ApplyTextColours(console);
    ClearScreen(console);
    if (choice->activity != MenuActivity::kTests) MoveCursor(console, 1, 15);
    RunActivity(program, *choice);
  }
}

// Only a reply of exactly n or N keeps the program running; any other, the empty one included,
// confirms the exit, in line with the [Y] shown.
bool ConfirmExit(Console& console) {
  ClearScreen(console);
  MoveCursor(console, 10, 17);
  const std::string reply = ReadLine(console, "Are you sure you want to stop? (Y/N) [Y]");
  if (reply == "n" || reply == "N") return false;
  ClearScreen(console);
  PrintLineAt(console, 10, 15, "END OF THE STATE REVIEW/QUIZ");
  if (console.colour_on) SetColours(console, 7, 0);
  return true;
}

}  // namespace volandra
