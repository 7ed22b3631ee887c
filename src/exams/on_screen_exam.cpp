#include "exams/on_screen_exam.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/forms.h"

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

// The letters an answer may use: A to D, and for a test of more choices every letter it has, so
// that a right choice under E or later can be answered at all.
std::string AnswerLetters(int choice_count) {
  std::string letters = "ABCD";
  for (int j = 5; j <= choice_count; ++j) letters += static_cast<char>(64 + j);
  return letters;
}

// A run of consecutive characters of "ABCD/"; for a wider test, a run of its letters, and a "/"
// may end any of them as it may end "D".
bool IsAnswerForm(const std::string& answer, const std::string& letters) {
  if (answer.empty()) return false;
  if (letters.size() == 4) return std::string("ABCD/").find(answer) != std::string::npos;
  const std::string run = answer.back() == '/' ? answer.substr(0, answer.size() - 1) : answer;
  return run.empty() || letters.find(run) != std::string::npos;
}

// The answer, upper-cased.
std::string ReadAnswer(Console& console, int choice_count) {
  const std::string letters = AnswerLetters(choice_count);
  const bool wide = letters.size() > 4;
  const std::string prompt = wide ? "Type your Answer by letter (A-" +
                                        letters.substr(letters.size() - 1) + ") or / & ENTER."
                                  : "Type your Answer by letter (A-D) or / & ENTER.";
  const std::string message =
      wide ? "Type letters A to " + letters.substr(letters.size() - 1) + " [or /] only"
           : "Type letters A, B, C or D [or /] only";
  for (;;) {
    MoveCursor(console, 15, 1);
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
    for (int j = 1; j <= test.choice_count; ++j) {
      // The letter and the text are separate pieces under the wrap rule.
      MoveCursor(console, 6 + j, 4);
      PrintText(console, std::string(1, static_cast<char>(64 + j)) + ") ");
      PrintText(console, question.choices[choice_order[j]]);
      EndLine(console);
    }
    const int right_position = RightPosition(choice_order);
    const char right_letter = RightLetter(choice_order);

    const std::string answer = ReadAnswer(console, test.choice_count);
    if (answer.find('/') != std::string::npos) return;

    SetColours(console, 0, console.colour_on ? 4 : 7);
    MoveCursor(console, right_position + 6, 1);
    PrintText(console, "-=>");
    ApplyTextColours(console);
    const std::string& right_choice = question.choices[1];
    MoveCursor(console, 17, 1);
    PrintText(console, std::string("The Correct answer is: ") + right_letter + "] ");
    PrintText(console, right_choice);
    PrintText(console, std::string(right_choice.size() < 57 ? 57 - right_choice.size() : 0, ' '));
    if (answer[0] == right_letter) {
      ++tally.right_answers;
      if (console.music_on) PlayRightAnswerTune(console);
    } else {
      ++tally.wrong_answers;
      PlayTone(console, 200, 5);
      PlayTone(console, 150, 4);
      PlayTone(console, 100, 3);
    }
    Pause(console, 3);
  }
  WaitForEnter(console);
}

}  // namespace volandra
