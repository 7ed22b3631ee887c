#pragma once
// The quiz engine's hand-over to the study record: the judged answers it keeps, and the states
// that practice asks first. Without a record the quizzes draw and keep as they always have.

#include <string_view>

#include "console/console.h"
#include "quiz/practice_order.h"
#include "quiz/quiz_kind.h"
#include "quiz/quiz_state.h"

namespace volandra {

// The record's name of a kind of question.
std::string_view RecordKindName(QuizKind kind);

// Whether this quiz practises: --practice with a record.
bool Practising(const Console& console);

// The state of the next question: when practising the one practice asks next (counted in `run`),
// else a random state from 1 to `state_limit`.
int DrawQuestionState(Console& console, const QuizState& quiz, int state_limit, PracticeRun& run);

// How a judged answer went.
struct JudgedAnswer {
  bool right = false;
  bool near_miss = false;  // wrong by a slip of typing
  bool hint_shown = false;
  bool review_seen = false;
};

// The record's answer for a judged question of `kind` about `state` (time and session unset).
RecordedAnswer JudgedRecordAnswer(QuizKind kind, int state, bool pot_luck,
                                  const JudgedAnswer& judged);

// Gives the judged answer of the question on screen to the record, when there is one, and notes
// it in `run`.
void KeepJudgedAnswer(Console& console, const QuizState& quiz, const JudgedAnswer& judged,
                      PracticeRun& run);

}  // namespace volandra
