/*
 * Runs the test menu as a loop that turns a key into an item, the item into a loaded test, and the
 * test into a screen run or an output run. RunTestMode drives it, and ChooseTestFile builds the
 * file path from a state's list number and a typed drive. Both kinds of run get the test through
 * the caller's TestState, which is filled before either starts. When a reading step returns
 * nothing, the user has left it and control goes back one level.
 */
#include "exams/exam_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/form_output.h"
#include "exams/on_screen_exam.h"
#include "exams/tst_file.h"
#include "states/state_table.h"

namespace volandra {
namespace {

// The test menu's items, by the key that chooses them.
enum class TestMenuItem {
  // The values must match the digits in DrawTestMenu, because ReadTestMenuChoice casts the typed
  // digit straight to this type.
  kScreenTest = 1,
  kPrinterRandomized,
  kDiskRandomized,
  kPrinterInFileOrder,
  kDirections
};

void DrawTestMenu(Console& console) {
  ClearScreen(console);
  PrintAt(console, 3, 22, "TEST MENU FOR VOLANDRA");
  PrintAt(console, 4, 20, std::string(36, '\xCD'));
  PrintAt(console, 6, 13, "Choose one of the following by number ...");
  PrintAt(console, 8, 15, "1 - Display the Test to Screen and Score;");
  PrintAt(console, 9, 15, "2 - Send Test to printer [randomized];");
  PrintAt(console, 10, 15, "3 - Send Test to disk [randomized];");
  PrintAt(console, 11, 15, "4 - Send Test to printer [not randomized];");
  PrintAt(console, 12, 15, "5 - Directions; or");
  PrintAt(console, 13, 15, "0 - RETURN to the Main Menu.");
  DrawFrame(console, 10, 65, 1, 15, 176);
  DrawFrame(console, 20, 55, 17, 19, 248);
}

// The chosen item, or nothing to leave the test menu.
std::optional<TestMenuItem> ReadTestMenuChoice(Console& console) {
  for (;;) {
    PrintAt(console, 18, 25, "Select one (0-5) -->");
    const ChoiceKey read = ReadChoiceKey(console);
    if (read.leave || read.key == "0") return std::nullopt;
    // The size check comes first so that the first character of an empty key is not read; "3"
    // gives 3, which is kDiskRandomized.
    if (read.key.size() == 1 && read.key[0] >= '1' && read.key[0] <= '5') {
      return static_cast<TestMenuItem>(read.key[0] - '0');
    }
    ShowEntryError(console, "Type numbers 0-5 only (or [ESC]).", read.entry);
  }
}

// Where the item sends the test; nothing for the items that send it nowhere.
std::optional<ExamOutput> OutputOf(TestMenuItem item) {
  switch (item) {
    case TestMenuItem::kPrinterRandomized:
      return ExamOutput::kPrinterRandomized;
    case TestMenuItem::kDiskRandomized:
      return ExamOutput::kDiskRandomized;
    case TestMenuItem::kPrinterInFileOrder:
      return ExamOutput::kPrinterInFileOrder;
    case TestMenuItem::kScreenTest:
    case TestMenuItem::kDirections:
      return std::nullopt;
  }
  return std::nullopt;
}

void DrawStateList(Console& console, StateData& data) {
  ClearScreen(console);
  // Entry 1 doubles as the mark of a filled table: once it holds "AL", the codes are not loaded
  // again.
  if (data.postal_codes[1] != "AL") LoadPostalCodes(data);
  static constexpr int kColumns[] = {4, 18, 34, 50, 66};
  for (int i = 1; i <= 10; ++i) {
    for (int c = 0; c < 5; ++c) {
      // Numbers run down the columns, ten to each: c = 2 and i = 3 give 23, shown on row 4 from
      // column 34.
      const int number = 10 * c + i;
      MoveCursor(console, i + 1, kColumns[c]);
      PrintNumber(console, number);
      PrintText(console, ". " + data.postal_codes[number]);
    }
  }
  DrawFrame(console, 1, 79, 1, 12, 4);
  DrawFrame(console, 1, 67, 14, 16, 249);
  DrawFrame(console, 1, 55, 18, 20, 250);
}

struct Entry {
  std::string line;
  // Where the entry began, which ShowEntryError blanks.
  ScreenPosition at;
};

// Writes the prompt and reads a line after it; `end_column` is the last column of the entry area,
// blanked first so that no earlier entry shows through. Only the number entry drops keys typed
// ahead; the path may be typed ahead with the number.
Entry ReadEntry(Console& console, int row, std::string_view prompt, int end_column,
                bool discard_typed_ahead) {
  PrintAt(console, row, 3, prompt);
  const ScreenPosition at = CursorPosition(console);
  // Both end columns count, so 52 to 66 takes 15 blanks. Without the check, a prompt running well
  // past end_column would make the count negative, which as a string size is huge.
  if (end_column >= at.column) {
    PrintText(console, std::string(end_column - at.column + 1, ' '));
    MoveCursor(console, at.row, at.column);
  }
  if (discard_typed_ahead) DiscardPendingKeys(console);
  return {ReadLine(console, ""), at};
}

// The list number 1 to 50, or 0 when the user leaves.
int ReadListNumber(Console& console) {
  for (;;) {
    const Entry entry =
        ReadEntry(console, 15, "Select the STATE by number (1-50) & press <ENTER>", 66, true);
    const std::string& line = entry.line;
    // An empty or blank line asks again without an error. A leave entry has to be caught before
    // the checks below, which are meant for numbers only.
    if (line.empty() || line == " ") continue;
    if (IsLeaveEntry(line)) return 0;
    const auto first = static_cast<unsigned char>(line[0]);
    const double value = NumericValue(line);
    // The length limit refuses "050", which the value alone would let through; the value limits
    // refuse "0" and "51". What passes is an index from 1 to 50 into postal_codes.
    if (first > '9' || first < '.' || value > 50 || value < 1 || line.size() > 2) {
      ShowEntryError(console, "Type a number (1-50) or [/][ESC]", entry.at);
      continue;
    }
    return static_cast<int>(value);
  }
}

// A lone character is taken as a drive letter, so "C" becomes "C:". Longer entries stay as typed,
// and ChooseTestFile puts the file name directly behind them.
std::string ReadDrivePath(Console& console) {
  const Entry entry = ReadEntry(console, 19, "Enter the Drive (& Path) [A:] ", 54, false);
  if (entry.line.empty() || entry.line == " ") return "A:";
  if (entry.line.size() == 1) return entry.line + ":";
  return entry.line;
}

}  // namespace

void ShowTestDirections(Console& console) {
  ClearScreen(console);
  MoveCursor(console, 2, 1);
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
    PrintText(console, line);
    EndLine(console);
  }
  WaitForEnter(console);
}

std::optional<TestFileChoice> ChooseTestFile(Console& console, StateData& data) {
  DrawStateList(console, data);
  const int list_number = ReadListNumber(console);
  if (list_number == 0) return std::nullopt;
  const std::string path = ReadDrivePath(console) + data.postal_codes[list_number] + ".TST";
  PlayTone(console, 500, 5);
  PlayTone(console, 1000, 3);
  PlayTone(console, 800, 5);
  // The question stays on row 22, above the prompt rows that would hide it: when it does not fit
  // behind a long path, "Be sure " and the path go one row up.
  constexpr std::string_view kQuestion = " is correct?   [ENTER or /]";
  const std::string be_sure = "Be sure " + path;
  // The text starts in column 2, so its last column is 2 + length - 1: for A:AL.TST that is 2 + 16
  // + 27 - 1 = 44.
  const bool fits = 2 + static_cast<int>(be_sure.size() + kQuestion.size()) - 1 <= kScreenColumns;
  PrintAt(console, fits ? 22 : 21, 2, be_sure);
  if (!fits) MoveCursor(console, 22, 2);
  PrintText(console, kQuestion);
  // Any key other than a leave key accepts the path, not just Enter.
  if (ReadChoiceKey(console).leave) return std::nullopt;
  return TestFileChoice{list_number, path};
}

void RunTestMode(Console& console, StateData& data, TestState& tests) {
  for (;;) {
    DrawTestMenu(console);
    const std::optional<TestMenuItem> item = ReadTestMenuChoice(console);
    if (!item) return;
    Pause(console, 0.5);
    // Keys struck during the pause are dropped, so that they cannot answer the next prompt before
    // it is seen.
    DiscardPendingKeys(console);
    if (*item == TestMenuItem::kDirections) {
      ShowTestDirections(console);
      continue;
    }
    std::optional<LoadedTest> loaded;
    // A file that fails to load brings the user back to the state list, not to the menu; only
    // leaving ChooseTestFile ends the loop with nothing loaded.
    while (!loaded) {
      const std::optional<TestFileChoice> choice = ChooseTestFile(console, data);
      if (!choice) break;
      loaded = LoadTestFile(console, data, choice->path, choice->list_number);
      // Number and path are stored only after a successful load, so a failed try leaves them
      // matching the test that TestState still holds.
      if (loaded) {
        tests.list_number = choice->list_number;
        tests.test_file_path = choice->path;
      }
    }
    if (!loaded) continue;
    tests.loaded = std::move(*loaded);
    if (const std::optional<ExamOutput> output = OutputOf(*item)) {
      RunTestOutput(console, data, tests, *output);
    } else {
      RunScreenTest(console, tests);
    }
  }
}

}  // namespace volandra
