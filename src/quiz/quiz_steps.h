#pragma once
// What the quiz engine and the map quiz share: the loop of questions, keeping a wrong answer
// around its review, the score screen and what practice tells at the end.

#include <functional>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "quiz/line_screening.h"
#include "quiz/practice_order.h"
#include "quiz/quiz_record.h"
#include "quiz/quiz_state.h"
#include "states/state_table.h"

namespace volandra {

// What one quiz works on, handed from step to step.
struct QuizSession {
  Console& console;
  const StateData& data;
  QuizState& quiz;
  int state_limit;
  // The record's kinds of question the quiz asks: one, or Pot Luck's all.
  std::vector<std::string_view> kinds = {};
  // A hint was shown for the question on screen: the record keeps it with the answer.
  bool hint_shown = false;
  PracticeRun practice = {};
};

// The screens of one quiz, for the loop of questions.
struct QuizSteps {
  std::function<void()> ask;         // draws the next question and its screen
  std::function<TypedLine()> read;   // reads lines until an answer or the end of the question
  std::function<bool()> judge;       // judges the answer read: true when right
  std::function<void()> show_score;  // the score, after @ or the last question
  std::function<void()> pause;       // after a right answer
};

// Asks question after question until the player leaves (/ or ESC: a practising quiz then tells
// what moved) or the score has been shown.
void RunQuestions(QuizSession& session, const QuizSteps& steps);

// Told under --practice after the response to a near miss, which practice asks again.
inline constexpr const char* kNearMissNote = "close: check the spelling";

// Notes the state on screen as missed (once in the error list), offers its review (`ask` reads
// the choice, `show` shows the review) and keeps the wrong answer, also when input ends during
// the offer or the review: the answer was judged before either.
void KeepWrongAnswer(QuizSession& session, JudgedAnswer judged, const std::function<bool()>& ask,
                     const std::function<void()>& show);

// Clears the screen for the score: "You got N Correct out of M." and the offer of the review of
// the errors, whose key the caller reads; a practising quiz adds what moved below.
void ShowScoreLines(QuizSession& session);

// What practice moved in this quiz, from `row` on: the states learned and the states known.
void ShowPracticeClosing(QuizSession& session, int row);

}  // namespace volandra
