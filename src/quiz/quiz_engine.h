#pragma once
// The seven quizzes of the main menu: one question after another about a random state, with
// hints, the score and a review of the states answered wrongly.

#include "console/console.h"
#include "quiz/quiz_kind.h"
#include "quiz/quiz_state.h"
#include "states/state_table.h"

namespace volandra {

// Runs the quiz until the player goes back to the menu, asking about states 1 to state_limit.
// The menu has cleared the screen and put the cursor at row 1, column 15.
void RunQuiz(Console& console, const StateData& data, QuizState& quiz, QuizKind kind,
             int state_limit);

}  // namespace volandra
