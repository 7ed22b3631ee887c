/*
 * Runs the test menu until the user leaves it. RunTestMode reads an item, shows the directions or
 * has ChooseTestFile ask for a state and a drive, loads that file and hands the test to the screen
 * run or to RunTestOutput. Key reads leave their result in program.shell, while the chosen item,
 * list number and path are kept in program.tests. The state list must be drawn before a path is
 * built, because drawing it also loads the postal codes that name the files.
 */
#include "exams/test_menu.h"

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/on_screen_test.h"
#include "exams/test_file.h"
#include "exams/test_output.h"
#include "states/state_table.h"

namespace volandra {
namespace {

// These match the item numbers drawn by DrawTestMenu. Items 2 to 4 need no names here, as
// RunTestMode passes the number itself on to RunTestOutput.
constexpr int kScreenTest = 1;
constexpr int kTestDirections = 5;

void DrawTestMenu(Program& program) {
  ClearScreen(program);
  PrintAt(program, 3, 22, "TEST MENU FOR VOLANDRA");
  PrintAt(program, 4, 20, std::string(36, '\xCD'));
  PrintAt(program, 6, 13, "Choose one of the following by number ...");
  PrintAt(program, 8, 15, "1 - Display the Test to Screen and Score;");
  PrintAt(program, 9, 15, "2 - Send Test to printer [randomized];");
  PrintAt(program, 10, 15, "3 - Send Test to disk [randomized];");
  PrintAt(program, 11, 15, "4 - Send Test to printer [not randomized];");
  PrintAt(program, 12, 15, "5 - Directions; or");
  PrintAt(program, 13, 15, "0 - RETURN to the Main Menu.");
  DrawFrame(program, 10, 65, 1, 15, 176);
  DrawFrame(program, 20, 55, 17, 19, 248);
}

// The chosen item 1 to 5, or 0 to leave the test menu.
int ReadTestMenuChoice(Program& program) {
  ShellState& shell = program.shell;
  for (;;) {
    PrintAt(program, 18, 25, "Select one (0-5) -->");
    ReadChoiceKey(program);
    // LeaveRequested is tested before the key itself, so a request to leave counts as 0 whatever
    // LastKey holds.
    if (shell.LeaveRequested || shell.LastKey == "0") return 0;
    // The length test comes first, so LastKey[0] is read only when there is exactly one character;
    // '3' - '0' then gives 3.
    if (shell.LastKey.size() == 1 && shell.LastKey[0] >= '1' && shell.LastKey[0] <= '5') {
      return shell.LastKey[0] - '0';
    }
    ShowEntryError(program, "Type numbers 0-5 only (or [ESC]).");
  }
}

void DrawStateList(Program& program) {
  ClearScreen(program);
  // Entry 1 tells whether the codes are loaded: anything but "AL" there loads them. ChooseTestFile
  // relies on this when it builds the file name.
  if (program.data.PostalCodes[1] != "AL") LoadPostalCodes(program);
  static constexpr int kColumns[] = {4, 18, 34, 50, 66};
  for (int i = 1; i <= 10; ++i) {
    for (int c = 0; c < 5; ++c) {
      // Numbers run down each column: c = 2 and i = 4 give 24, on row 5 at column 34.
      const int number = 10 * c + i;
      MoveCursor(program, i + 1, kColumns[c]);
      PrintNumber(program, number);
      PrintText(program, ". " + program.data.PostalCodes[number]);
    }
  }
  DrawFrame(program, 1, 79, 1, 12, 4);
  DrawFrame(program, 1, 67, 14, 16, 249);
  DrawFrame(program, 1, 55, 18, 20, 250);
}

// Writes the prompt, records the entry position and reads a line there; `end_column` is the
// last column of the entry area, blanked first so that no earlier entry shows through. Only the
// number entry drops keys typed ahead; the path may be typed ahead with the number.
std::string ReadEntry(Program& program, int row, std::string_view prompt, int end_column,
                      bool discard_typed_ahead) {
  PrintAt(program, row, 3, prompt);
  program.shell.EntryRow = CursorRow(program);
  program.shell.EntryColumn = CursorColumn(program);
  // The number prompt fills columns 3 to 51, so entry starts at 52 and an end column of 66 blanks
  // 15 places. When the prompt already passes the end column there is nothing to blank, and the
  // test keeps a negative count out of the string constructor.
  if (end_column >= program.shell.EntryColumn) {
    PrintText(program, std::string(end_column - program.shell.EntryColumn + 1, ' '));
    MoveCursor(program, program.shell.EntryRow, program.shell.EntryColumn);
  }
  if (discard_typed_ahead) DiscardPendingKeys(program);
  return ReadLine(program, "");
}

// The list number 1 to 50, or 0 when the user leaves.
int ReadListNumber(Program& program) {
  for (;;) {
    const std::string line =
        ReadEntry(program, 15, "Select the STATE by number (1-50) & press <ENTER>", 66, true);
    // Asks again without an error message; past this line line[0] exists.
    if (line.empty() || line == " ") continue;
    if (IsLeaveEntry(line)) return 0;
    const auto first = static_cast<unsigned char>(line[0]);
    const double value = NumericValue(line);
    // The first character must lie between '.' and '9', which refuses a sign such as "+5". The
    // length limit refuses "1.5" and "007", while "07" gives 7.
    if (first > '9' || first < '.' || value > 50 || value < 1 || line.size() > 2) {
      ShowEntryError(program, "Type a number (1-50) or [/][ESC]");
      continue;
    }
    return static_cast<int>(value);
  }
}

std::string ReadDrivePath(Program& program) {
  std::string path = ReadEntry(program, 19, "Enter the Drive (& Path) [A:] ", 54, false);
  // An empty entry or one blank means drive A.
  if (path.empty() || path == " ") return "A:";
  // A single character is taken as a drive letter, so "B" with state 1 leads to "B:AL.TST". A
  // longer entry stays as typed, and the caller appends the file name directly to it.
  if (path.size() == 1) path += ":";
  return path;
}

}  // namespace

void ShowTestDirections(Program& program) {
  ClearScreen(program);
  MoveCursor(program, 2, 1);
  for (const std::string_view line : {
           "   The purpose of this section is to provide 20 +/- multiple-choice",
           " questions on each State.",
           "",
           "   The test mode provides you with the opportunity to take a",
           " multiple-choice test directly on the screen, to have the test",
           " sent to the printer or to the disk. While all the questions are",
           " the same, they and the distractors will be presented in a random",
           " order.",
           "",
           "  A teacher may wish to have each test printed for reproduction",
           " for use in the class. The option is also available to create multiple",
           " forms and answer keys on disk for each test for later editing.",
       }) {
    PrintText(program, line);
    EndLine(program);
  }
  // Without this wait the menu, which clears the screen first, would replace the directions at
  // once.
  WaitForEnter(program);
}

// False when the user leaves at the number or at the confirmation. The path prompt has no way out
// of its own: an empty entry there selects the default drive.
bool ChooseTestFile(Program& program) {
  TestState& tests = program.tests;
  DrawStateList(program);
  const int list_number = ReadListNumber(program);
  if (list_number == 0) return false;
  const std::string path = ReadDrivePath(program) + program.data.PostalCodes[list_number] + ".TST";
  PlayTone(program, 500, 5);
  PlayTone(program, 1000, 3);
  PlayTone(program, 800, 5);
  // Three pieces, each under the wrap rule, so that a long path moves only what does not fit.
  PrintAt(program, 22, 2, "Be sure ");
  PrintText(program, path);
  PrintText(program, " is correct?   [ENTER or /]");
  ReadChoiceKey(program);
  if (program.shell.LeaveRequested) return false;
  // Stored only after the confirmation, so leaving earlier keeps the previous number and path
  // together.
  tests.ListNumber = list_number;
  tests.TestFilePath = path;
  return true;
}

void RunTestMode(Program& program) {
  TestState& tests = program.tests;
  for (;;) {
    DrawTestMenu(program);
    tests.TestMenuChoice = ReadTestMenuChoice(program);
    if (tests.TestMenuChoice == 0) return;
    Pause(program, 0.5);
    // Keys pressed during the pause are dropped, so that the next screen does not take them as its
    // input.
    DiscardPendingKeys(program);
    if (tests.TestMenuChoice == kTestDirections) {
      ShowTestDirections(program);
      continue;
    }
    bool loaded = false;
    // A file that fails to load brings the state list back for another choice. Testing loaded
    // first stops the loop after a success without asking again.
    while (!loaded && ChooseTestFile(program)) {
      loaded = LoadTestFile(program, tests.TestFilePath, tests.ListNumber);
    }
    // Still false only when the user left the selection; the menu is then drawn again.
    if (!loaded) continue;
    if (tests.TestMenuChoice == kScreenTest) {
      RunScreenTest(program);
    } else {
      // Only items 2 to 4 get here: 0 has returned, 5 has gone back to the menu and 1 was taken
      // above.
      RunTestOutput(program, tests.TestMenuChoice);
    }
  }
}

}  // namespace volandra
