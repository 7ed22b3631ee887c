#include "exams/on_screen_exam.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/forms.h"
#include "machine/ascii.h"
#include "machine/cp437.h"

namespace volandra {
namespace {

struct ScreenTestTally {
  int right_answers = 0;
  int wrong_answers = 0;
};

void ShowCounts(Console& console, int position, const ScreenTestTally& tally) {
  MoveCursor(console, 1, 2);
  PrintText(console, "QUESTION: " + NumberInTwoColumns(position) +
                         "                 CORRECT: " + NumberInTwoColumns(tally.right_answers) +
                         "                   WRONG: " + NumberInTwoColumns(tally.wrong_answers));
  EndLine(console);
  MoveCursor(console, 2, 1);
  PrintText(console, std::string(76, '_'));
  EndLine(console);
}

// Where a choice stands: its "-=>" mark at the column, its letter three columns on. Up to
// kChoicesInOneColumn choices stand one under the other from row 7, each whole under the wrap
// rule, a long one pushing the next down; when they would not fit above the prompt, each is cut to
// its row. More go into columns side by side, each choice cut to its column's width.
struct ChoicePlace {
  int row = 7;
  int column = 1;
  // The longest text of the choice; 0: no limit.
  std::size_t longest = 0;
};

constexpr int kFirstChoiceRow = 7;
constexpr int kPromptRow = 15;
constexpr int kAnswerRow = 17;
// The right answer's text ends before row 23, where the Enter prompt stands; longer would scroll
// the screen.
constexpr std::size_t kLongestAnswer = (23 - kAnswerRow) * kScreenColumns - 27;
// The mark and the letter with ") " take six columns; a text that reaches the last column moves
// the cursor to the next row.
constexpr std::size_t kLongestOnRow = kScreenColumns - 7;

// At most the rows a choice takes in one column: its text starts a row of its own when it does not
// fit after the letter, and runs on over as many rows as it needs.
int MostRowsOfChoice(std::size_t length) {
  if (length <= kLongestOnRow) return 1;
  return 2 + static_cast<int>(length / kScreenColumns);
}

// The places of choices 1 to n of `shown` (entry 0 unused) in the order shown.
std::vector<ChoicePlace> PlaceChoices(const std::vector<std::string_view>& shown) {
  const int count = static_cast<int>(shown.size()) - 1;
  std::vector<ChoicePlace> places(shown.size());
  if (count <= kChoicesInOneColumn) {
    int rows = 0;
    for (int j = 1; j <= count; ++j) rows += MostRowsOfChoice(shown[j].size());
    const bool whole = rows <= kPromptRow - kFirstChoiceRow;
    int row = kFirstChoiceRow;
    for (int j = 1; j <= count; ++j) {
      places[j] = {row, 1, whole ? 0 : kLongestOnRow};
      row += whole ? MostRowsOfChoice(shown[j].size()) : 1;
    }
    return places;
  }
  const int columns = (count + kChoicesInOneColumn - 1) / kChoicesInOneColumn;
  const int rows = (count + columns - 1) / columns;
  const int width = kScreenColumns / columns;
  // One blank parts a column from the next.
  for (int j = 1; j <= count; ++j) {
    places[j] = {kFirstChoiceRow + (j - 1) % rows, 1 + (j - 1) / rows * width,
                 static_cast<std::size_t>(width - 7)};
  }
  return places;
}

// Shows the choices where PlaceChoices puts them; a whole one ends its line, so that the next
// stands on the row after it.
void ShowChoices(Console& console, std::vector<ChoicePlace>& places,
                 const std::vector<std::string_view>& shown) {
  for (std::size_t j = 1; j < shown.size(); ++j) {
    ChoicePlace& place = places[j];
    // Whole choices follow one another: each starts where the one before it ended.
    if (place.longest == 0 && j > 1 && places[j - 1].longest == 0) {
      place.row = CursorRow(console);
    }
    // The letter and the text are separate pieces under the wrap rule.
    MoveCursor(console, place.row, place.column + 3);
    PrintText(console, std::string(1, CapitalLetter(static_cast<int>(j))) + ") ");
    PrintText(console, place.longest == 0 ? shown[j] : shown[j].substr(0, place.longest));
    if (place.longest == 0) EndLine(console);
  }
}

// The letters an answer may use: A to D whatever the test (a letter with no choice behind it is
// judged wrong), and every letter shown for a test of more than four choices.
std::string AnswerLetters(int choice_count) {
  std::string letters;
  for (int j = 1; j <= std::max(4, choice_count); ++j) letters += CapitalLetter(j);
  return letters;
}

// A run of consecutive characters of the letters and "/" ("ABCD/" for four choices); for a test
// of more than four, a "/" may end any run of its letters, as it may end "D".
bool IsAnswerForm(const std::string& answer, const std::string& letters) {
  if (answer.empty()) return false;
  if (letters.size() <= 4) return (letters + "/").find(answer) != std::string::npos;
  const std::string run = answer.back() == '/' ? answer.substr(0, answer.size() - 1) : answer;
  return run.empty() || letters.find(run) != std::string::npos;
}

// "A, B, C or D" up to four letters, "A to F" beyond.
std::string LettersInWords(const std::string& letters) {
  if (letters.size() > 4) return std::string("A to ") + letters.back();
  std::string words(1, letters[0]);
  for (std::size_t i = 1; i < letters.size(); ++i) {
    words += (i + 1 == letters.size() ? " or " : ", ") + std::string(1, letters[i]);
  }
  return words;
}

// The answer, upper-cased.
std::string ReadAnswer(Console& console, int choice_count) {
  const std::string letters = AnswerLetters(choice_count);
  const std::string prompt =
      std::string("Type your Answer by letter (A-") + letters.back() + ") or / & ENTER.";
  const std::string message = (letters.size() == 1 ? "Type letter " : "Type letters ") +
                              LettersInWords(letters) + " [or /] only";
  for (;;) {
    MoveCursor(console, kPromptRow, 1);
    PrintText(console, prompt);
    const ScreenPosition entry = CursorPosition(console);
    DiscardPendingKeys(console);
    const std::string answer = UpperCaseAscii(ReadLine(console, ""));
    if (IsAnswerForm(answer, letters)) return answer;
    ShowEntryError(console, message, entry);
  }
}

void PlayRightAnswerTune(Console& console) {
  const auto octave = static_cast<char>(std::nearbyint(4 * console.random.Next() + 49));
  const long length = 16 * (static_cast<long>(4 * console.random.Next()) + 1);
  PlayMusic(console, std::string("O") + octave + "L" + NumberWithSign(length) + "B-CDCB-FDB-FDFE-");
}

// With a study record, the result is kept there: the test file, right and wrong of how many.
void KeepTestResult(Console& console, const TestState& tests, const ScreenTestTally& tally) {
  Record* record = console.machine.record;
  if (record == nullptr || tally.right_answers + tally.wrong_answers == 0) return;
  TestResult result;
  result.file = Cp437ToUtf8(tests.test_file_path);
  result.right = tally.right_answers;
  result.wrong = tally.wrong_answers;
  result.questions = tests.loaded.question_count;
  record->KeepTest(std::move(result));
}

}  // namespace

void RunScreenTest(Console& console, TestState& tests) {
  const LoadedTest& test = tests.loaded;
  ScreenTestTally tally;
  tests.question_order = ShowRandomizingNotice(console, test.title, test.question_count);
  for (int p = 1; p <= test.question_count; ++p) {
    const TestQuestion& question = test.questions[tests.question_order[p]];
    ClearScreen(console);
    ShowCounts(console, p, tally);
    MoveCursor(console, 4, 1);
    for (const ShownLine& line : ShownQuestionLines(question)) {
      PrintText(console, line.text);
      EndLine(console);
    }
    const std::vector<int> choice_order = MakeRandomOrder(console, test.choice_count);
    std::vector<std::string_view> shown(1);
    for (int j = 1; j <= test.choice_count; ++j) shown.push_back(question.choices[choice_order[j]]);
    std::vector<ChoicePlace> places = PlaceChoices(shown);
    ShowChoices(console, places, shown);
    const int right_position = RightPosition(choice_order);
    const char right_letter = RightLetter(choice_order);

    const std::string answer = ReadAnswer(console, test.choice_count);
    if (answer.find('/') != std::string::npos) {
      KeepTestResult(console, tests, tally);
      return;
    }

    SetColours(console, 0, console.colour_on ? 4 : 7);
    const ChoicePlace& right_place = places[static_cast<std::size_t>(right_position)];
    PrintAt(console, right_place.row, right_place.column, "-=>");
    ApplyTextColours(console);
    const std::string& right_choice = question.choices[1];
    MoveCursor(console, kAnswerRow, 1);
    PrintText(console, std::string("The Correct answer is: ") + right_letter + "] ");
    PrintText(console, std::string_view(right_choice).substr(0, kLongestAnswer));
    PrintText(console, std::string(right_choice.size() < 57 ? 57 - right_choice.size() : 0, ' '));
    const bool right = answer[0] == right_letter;
    ++(right ? tally.right_answers : tally.wrong_answers);
    // Kept once the last answer is judged, before its tune and pause.
    if (p == test.question_count) KeepTestResult(console, tests, tally);
    if (right) {
      if (console.music_on) PlayRightAnswerTune(console);
    } else {
      PlayTone(console, 200, 5);
      PlayTone(console, 150, 4);
      PlayTone(console, 100, 3);
    }
    Pause(console, 3);
  }
  WaitForEnter(console);
}

}  // namespace volandra
