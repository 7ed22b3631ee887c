#pragma once
// The quiz engine's hand-over to the study record: the judged answers it keeps, and the states
// that practice asks first. Without a record the quizzes draw and keep as they always have.

#include <string_view>

#include "console/console.h"
#include "quiz/quiz_kind.h"
#include "quiz/quiz_state.h"

namespace volandra {

// The record's name of a kind of question.
std::string_view RecordKindName(QuizKind kind);

// The state of the next question: with --practice the first one due, else (and when none is due)
// a random state from 1 to `state_limit`.
int DrawQuestionState(Console& console, const QuizState& quiz, int state_limit);

// Gives the judged answer of the question on screen to the record, when there is one.
void KeepJudgedAnswer(Console& console, const QuizState& quiz, bool right, bool hint_shown,
                      bool review_seen);

}  // namespace volandra
