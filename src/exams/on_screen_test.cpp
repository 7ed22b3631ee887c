/*
 * Puts a loaded test on the screen one question at a time, with the choices shuffled, and counts
 * right and wrong answers. RunScreenTest drives it: for each position it redraws the counts,
 * question and choices, takes a letter from ReadAnswer, marks the right choice and updates a tally
 * local to the run. The loaded test and its question order come from program.tests, so a test must
 * be loaded before the call. A "/" in an answer ends the run at once.
 */
#include "exams/on_screen_test.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/test_forms.h"

namespace volandra {
namespace {

struct ScreenTestTally {
  int RightAnswers = 0;
  int WrongAnswers = 0;
};

// Drawn before the answer is read, so the counts cover earlier questions: at question 3, CORRECT
// and WRONG add up to 2.
void ShowCounts(Program& program, int position, const ScreenTestTally& tally) {
  MoveCursor(program, 1, 2);
  PrintText(program, "QUESTION: " + NumberInTwoColumns(position) +
                         "                 CORRECT: " + NumberInTwoColumns(tally.RightAnswers) +
                         "                   WRONG: " + NumberInTwoColumns(tally.WrongAnswers));
  EndLine(program);
  MoveCursor(program, 2, 1);
  PrintText(program, std::string(76, '_'));
  EndLine(program);
}

// The letters an answer may use: A to D, and for a test of more choices every letter it has, so
// that a right choice under E or later can be answered at all.
std::string AnswerLetters(int choice_count) {
  std::string letters = "ABCD";
  // Letter j is character 64 + j, so six choices add E (69) and F (70). A test of two choices
  // still accepts C and D, which then count as wrong.
  for (int j = 5; j <= choice_count; ++j) letters += static_cast<char>(64 + j);
  return letters;
}

// A run of consecutive characters of "ABCD/"; for a wider test, a run of its letters, and a "/"
// may end any of them as it may end "D".
bool IsAnswerForm(const std::string& answer, const std::string& letters) {
  // An empty string would be found in "ABCD/", and back() below needs a character.
  if (answer.empty()) return false;
  // "B", "BC", "D/" and "/" pass; "AC" and "A/" do not, as their characters are not neighbours.
  if (letters.size() == 4) return std::string("ABCD/").find(answer) != std::string::npos;
  // The final "/" is taken off before the search: "B/" is looked up as "B", and "/" alone leaves
  // an empty run, which is accepted.
  const std::string run = answer.back() == '/' ? answer.substr(0, answer.size() - 1) : answer;
  return run.empty() || letters.find(run) != std::string::npos;
}

// The answer, upper-cased.
std::string ReadAnswer(Program& program, int choice_count) {
  const std::string letters = AnswerLetters(choice_count);
  const bool wide = letters.size() > 4;
  const std::string prompt = wide ? "Type your Answer by letter (A-" +
                                        letters.substr(letters.size() - 1) + ") or / & ENTER."
                                  : "Type your Answer by letter (A-D) or / & ENTER.";
  const std::string message =
      wide ? "Type letters A to " + letters.substr(letters.size() - 1) + " [or /] only"
           : "Type letters A, B, C or D [or /] only";
  for (;;) {
    MoveCursor(program, 15, 1);
    PrintText(program, prompt);
    // The cursor stands just behind the prompt here; its place must be recorded before the typed
    // line moves it.
    program.shell.EntryRow = CursorRow(program);
    program.shell.EntryColumn = CursorColumn(program);
    DiscardPendingKeys(program);
    const std::string answer = UpperCaseAscii(ReadLine(program, ""));
    if (IsAnswerForm(answer, letters)) return answer;
    ShowEntryError(program, message);
  }
}

void PlayRightAnswerTune(Program& program) {
  // Rounded to a digit character: a draw of 0.5 gives 51, which is '3'. The length below uses a
  // draw of its own and truncates, so 0.5 there gives 16 * 3 = 48.
  const auto octave = static_cast<char>(std::nearbyint(4 * program.random.Next() + 49));
  const long length = 16 * (static_cast<long>(4 * program.random.Next()) + 1);
  PlayMusic(program, std::string("O") + octave + "L" + NumberWithSign(length) + "B-CDCB-FDB-FDFE-");
}

}  // namespace

void RunScreenTest(Program& program) {
  const LoadedTest& test = program.tests.Loaded;
  ScreenTestTally tally;
  ShowRandomizingNotice(program, test.Title);
  for (int p = 1; p <= test.QuestionCount; ++p) {
    const TestQuestion& question = test.Questions[program.tests.QuestionOrder[p]];
    ClearScreen(program);
    ShowCounts(program, p, tally);
    MoveCursor(program, 4, 1);
    for (const ShownLine& line : ShownQuestionLines(question)) {
      PrintText(program, line.text);
      EndLine(program);
    }
    // choice_order[j] is the index of the choice shown at place j. Index 1 is the right answer, so
    // its place decides both the letter and the row of the mark.
    const std::vector<int> choice_order = MakeRandomOrder(program, test.ChoiceCount);
    for (int j = 1; j <= test.ChoiceCount; ++j) {
      // The letter and the text are separate pieces under the wrap rule.
      MoveCursor(program, 6 + j, 4);
      PrintText(program, std::string(1, static_cast<char>(64 + j)) + ") ");
      PrintText(program, question.Choices[choice_order[j]]);
      EndLine(program);
    }
    const int right_position = RightPosition(choice_order);
    const char right_letter = RightLetter(choice_order);

    const std::string answer = ReadAnswer(program, test.ChoiceCount);
    // Leaves without scoring this question and without the wait for Enter at the end.
    if (answer.find('/') != std::string::npos) return;

    SetColours(program, 0, program.shell.ColourOn ? 4 : 7);
    // The same row sum as in the choice loop: a right answer at place 3 was printed on row 9 and
    // is marked there.
    MoveCursor(program, right_position + 6, 1);
    PrintText(program, "-=>");
    ApplyTextColours(program);
    const std::string& right_choice = question.Choices[1];
    MoveCursor(program, 17, 1);
    PrintText(program, std::string("The Correct answer is: ") + right_letter + "] ");
    PrintText(program, right_choice);
    // Pads the choice to 57 characters: 20 characters get 37 blanks. The sizes are unsigned, so
    // without the test a longer choice would wrap to a huge count.
    PrintText(program, std::string(right_choice.size() < 57 ? 57 - right_choice.size() : 0, ' '));
    // ReadAnswer has made sure the answer is upper-case and not empty. Its first letter alone is
    // judged, so "BC" counts as "B".
    if (answer[0] == right_letter) {
      ++tally.RightAnswers;
      if (program.shell.MusicOn) PlayRightAnswerTune(program);
    } else {
      ++tally.WrongAnswers;
      PlayTone(program, 200, 5);
      PlayTone(program, 150, 4);
      PlayTone(program, 100, 3);
    }
    Pause(program, 3);
  }
  WaitForEnter(program);
}

}  // namespace volandra
