/*
 * Drives a quiz as a loop of ask, read and judge, with the screens supplied as callbacks, until
 * the player leaves or the score is shown. The steps share one QuizSession, which carries the
 * counts, the error list and the practice run. A wrong answer is listed first and goes to the
 * study record once its review is over.
 */
#include "quiz/quiz_steps.h"

#include <algorithm>

#include "console/prompts.h"
#include "machine/input_gone.h"
#include "quiz/practice_lines.h"
#include "quiz/question_modes.h"

namespace volandra {

void RunQuestions(QuizSession& session, const QuizSteps& steps) {
  constexpr int kLastQuestion = 50;
  QuizState& quiz = session.quiz;
  for (;;) {
    steps.ask();
    const TypedLine line = steps.read();
    // judge runs only for a typed answer, and before the exits below, so an answer that ends the
    // quiz is still judged.
    const bool correct = line == TypedLine::kAnswer && steps.judge();
    if (line == TypedLine::kScore || quiz.question_number > kLastQuestion) {
      steps.show_score();
      return;
    }
    if (line == TypedLine::kLeave) {
      // Left at a question: practice still tells what moved before the menu comes back.
      if (Practising(session.console)) {
        ApplyTextColours(session.console);
        ClearScreen(session.console);
        ShowPracticeClosing(session, 11);
        WaitForEnter(session.console);
      }
      return;
    }
    quiz.score = static_cast<double>(quiz.correct_count) / quiz.question_number;
    if (quiz.pot_luck) quiz.kind = DrawQuestionKind(session.console);
    if (correct) steps.pause();
  }
}

void KeepWrongAnswer(QuizSession& session, JudgedAnswer judged, const std::function<bool()>& ask,
                     const std::function<void()>& show) {
  QuizState& quiz = session.quiz;
  std::vector<int>& errors = quiz.error_list;
  if (std::find(errors.begin(), errors.end(), quiz.current_state) == errors.end()) {
    errors.push_back(quiz.current_state);
  }
  try {
    judged.review_seen = ask();
    if (judged.review_seen) show();
  } catch (const InputGone&) {
    // If input ends in ask, review_seen is still false; if it ends in show, it is already true.
    // The answer is kept before the exception goes on.
    KeepJudgedAnswer(session.console, quiz, judged, session.practice);
    throw;
  }
  KeepJudgedAnswer(session.console, quiz, judged, session.practice);
}

void ShowScoreLines(QuizSession& session) {
  Console& console = session.console;
  const QuizState& quiz = session.quiz;
  const TypedLine last_line = ScreenTypedLine(quiz.typed_answer);
  // A quiz left at a question has not had that question answered.
  const bool unanswered = last_line == TypedLine::kLeave || last_line == TypedLine::kScore;
  console.machine.shown_states.Clear();
  ClearScreen(console);
  MoveCursor(console, 11, 17);
  PrintText(console, "You got ");
  PrintNumber(console, quiz.correct_count);
  PrintText(console, " Correct out of ");
  // Left at question 8 with 5 right, the line reads 5 Correct out of 7.
  PrintNumber(console, quiz.question_number - (unanswered ? 1 : 0));
  PrintText(console, ".");
  MoveCursor(console, 12, 12);
  PrintText(console, "Do you wish to Review your Errors? (Y/N) ");
  if (Practising(console)) {
    // The closing lines move the cursor, so it is put back behind the offer, where the player's
    // key is awaited.
    const ScreenPosition question_end = CursorPosition(console);
    ShowPracticeClosing(session, 14);
    MoveCursor(console, question_end.row, question_end.column);
  }
}

void ShowPracticeClosing(QuizSession& session, int row) {
  Console& console = session.console;
  // Callers test Practising first, which ensures that there is a record.
  const Record& record = *console.machine.record;
  MoveCursor(console, row, 12);
  PrintText(console, LearnedLine(session.data, session.practice.learned));
  EndLine(console);
  MoveCursor(console, CursorPosition(console).row, 12);
  PrintText(console, KnownLine(record.Totals(), session.kinds, session.state_limit));
}

}  // namespace volandra
