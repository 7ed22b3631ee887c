#include "quiz/quiz_engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/string_helpers.h"
#include "quiz/answer_checking.h"
#include "quiz/line_screening.h"
#include "quiz/question_modes.h"
#include "states/state_summary.h"

namespace volandra {
namespace {

constexpr int kLastQuestion = 50;
constexpr int kEntryRow = 9;
constexpr int kEntryColumn = 25;
constexpr char kDownArrow = 25;

std::string StatusLine(const QuizState& quiz) {
  const std::string number = NumberInTwoColumns(quiz.QuestionNumber);
  // The epsilon keeps a score of an exact half hundredth, like 3 out of 40, rounding up.
  const long hundredths = std::lround(quiz.Score * 100 + 1e-9);
  const std::string score =
      NumberText(hundredths / 100) + "." + TwoDigitText(NumberText(hundredths % 100));
  return "Question " + number + "                  |                          Score: " + score;
}

std::string AnswerTemplate(const std::string& expected) {
  std::string marks = expected;
  std::replace_if(
      marks.begin(), marks.end(), [](char c) { return c != ' '; }, kDownArrow);
  return marks;
}

// Draws the next question and its screen, up to the answer template.
void AskQuestion(Program& program) {
  QuizState& quiz = program.quiz;
  ClearWindow(program, 3, 1, 23, 80, 0, WindowAttribute(program));
  ++quiz.QuestionNumber;
  quiz.CurrentState = program.random.Draw(program.shell.StateLimit);
  quiz.Variant = program.random.Draw(4);
  MoveCursor(program, 1, 2);
  PrintText(program, StatusLine(quiz));
  MoveCursor(program, 2, 1);
  PrintText(program, std::string(78, '\xC4'));
  ClearPromptLines(program, 223);
  MoveCursor(program, 24, 5);
  PrintText(program, "(</> = Rtn to Menu)   (@ = Score/Review)   (? = Hint)  +  <RETURN> ");
  MoveCursor(program, 4, 5);
  quiz.ExpectedAnswer = BuildQuestion(program, quiz.Kind, quiz.CurrentState, quiz.Variant);
  MoveCursor(program, 9, 1);
  PrintText(program, "Type in your " + program.data.AnswerLabels[program.random.Draw(3)]);
  EndLine(program);
}

// Reads lines until one is an answer that may be judged, or one that ends the question.
TypedLine ReadAnswer(Program& program) {
  QuizState& quiz = program.quiz;
  const std::string marks = AnswerTemplate(quiz.ExpectedAnswer);
  for (;;) {
    MoveCursor(program, 8, kEntryColumn);
    PrintText(program, marks);
    MoveCursor(program, kEntryRow, kEntryColumn);
    PrintText(program, std::string(30, ' '));
    MoveCursor(program, kEntryRow, kEntryColumn);
    program.shell.EntryRow = kEntryRow;
    program.shell.EntryColumn = kEntryColumn;
    quiz.TypedAnswer = ReadWholeLine(program);
    const TypedLine line = ScreenTypedLine(quiz.TypedAnswer);
    switch (line) {
      case TypedLine::kReadAgain:
        continue;
      case TypedLine::kPunctuation:
        ShowEntryError(program, "No Punctuation, Please");
        continue;
      case TypedLine::kHint:
        ShowHint(program, quiz.Kind, quiz.Variant, quiz.CurrentState, quiz.ExpectedAnswer,
                 quiz.HintLevel);
        quiz.HintLevel = 1;
        continue;
      case TypedLine::kLeave:
      case TypedLine::kScore:
        return line;
      case TypedLine::kAnswer:
        break;
    }
    quiz.HintLevel = 0;
    const std::string message = CheckAnswerRange(quiz.Kind, quiz.TypedAnswer);
    if (message.empty()) return line;
    ShowEntryError(program, message);
  }
}

void ReviewMissedState(Program& program) {
  const QuizState& quiz = program.quiz;
  MoveCursor(program, 12, 1);
  PrintText(program, std::string(79, ' '));
  MoveCursor(program, 12, 10);
  PrintText(program, "\xCD\xCD> The Correct Answer was " + quiz.ExpectedAnswer);
  if (quiz.Kind == kRegionKind) {
    const int region = static_cast<int>(NumericValue(quiz.ExpectedAnswer));
    MoveCursor(program, 10, 15);
    if (region >= 1 && region <= 9) PrintText(program, program.data.RegionNames[region]);
  }
  ShowStateSummary(program, quiz.CurrentState);
  ApplyTextColours(program);
  WaitForEnter(program);
}

// Judges the typed answer and gives the feedback; true when it was right.
bool JudgeAnswer(Program& program) {
  QuizState& quiz = program.quiz;
  MoveCursor(program, 8, 24);
  PrintText(program, std::string(20, ' '));
  MoveCursor(program, kEntryRow, 24);
  PrintText(program, " " + quiz.TypedAnswer);
  MoveCursor(program, 12, 15);
  if (IsCorrectAnswer(quiz.TypedAnswer, quiz.ExpectedAnswer)) {
    ++quiz.CorrectCount;
    ClearWindow(program, 15, 1, 17, 79, 0, WindowAttribute(program));
    ShowPraise(program);
    ApplyTextColours(program);
    return true;
  }
  ShowConsolation(program);
  std::vector<int>& errors = quiz.ErrorList;
  if (std::find(errors.begin(), errors.end(), quiz.CurrentState) == errors.end()) {
    errors.push_back(quiz.CurrentState);
  }
  ReadChoiceKey(program);
  if (IsYes(program)) ReviewMissedState(program);
  return false;
}

}  // namespace

void RunQuiz(Program& program, int choice) {
  QuizState& quiz = program.quiz;
  quiz = QuizState{};
  quiz.Kind = ShowQuizIntro(program, choice);
  quiz.PotLuck = choice == kPotLuck;
  // Too long for the rest of row 8 or 5, the rule wraps to column 1 of the next row.
  MoveCursor(program, quiz.Kind == kRegionKind ? 8 : 5, 7);
  if (program.shell.ColourOn) SetColours(program, 12, 1);
  PrintText(program, std::string(78, '_'));
  EndLine(program);
  ApplyTextColours(program);
  RunQuestionLoop(program);
}

void RunQuestionLoop(Program& program) {
  QuizState& quiz = program.quiz;
  WaitForEnter(program);
  for (;;) {
    AskQuestion(program);
    const TypedLine line = ReadAnswer(program);
    const bool correct = line == TypedLine::kAnswer && JudgeAnswer(program);
    if (line == TypedLine::kScore || quiz.QuestionNumber > kLastQuestion) {
      ShowQuizScore(program);
      return;
    }
    if (line == TypedLine::kLeave) return;
    quiz.Score = static_cast<double>(quiz.CorrectCount) / quiz.QuestionNumber;
    if (quiz.PotLuck) quiz.Kind = program.random.Draw(6);
    if (correct) WaitForEnter(program);
  }
}

void ShowQuizScore(Program& program) {
  const QuizState& quiz = program.quiz;
  const TypedLine last_line = ScreenTypedLine(quiz.TypedAnswer);
  // A quiz left at a question has not had that question answered.
  const bool unanswered = last_line == TypedLine::kLeave || last_line == TypedLine::kScore;
  ClearScreen(program);
  MoveCursor(program, 11, 17);
  PrintText(program, "You got ");
  PrintNumber(program, quiz.CorrectCount);
  PrintText(program, " Correct out of ");
  PrintNumber(program, quiz.QuestionNumber - (unanswered ? 1 : 0));
  PrintText(program, ".");
  MoveCursor(program, 12, 12);
  PrintText(program, "Do you wish to Review your Errors? (Y/N) ");
  ReadChoiceKey(program);
  if (!IsYes(program)) return;
  for (const int state : quiz.ErrorList) {
    ShowStateSummary(program, state);
    WaitForEnter(program);
  }
}

}  // namespace volandra
