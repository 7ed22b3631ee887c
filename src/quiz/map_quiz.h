#pragma once
// The map quiz, "Name the state": the map of the fifty states with one highlighted, its name
// typed and judged as the State Name quiz judges it, with hints, the score and the review of the
// states missed. Everything it writes stands over the map's sea and Canada, so the state asked is
// never covered, and row 25 stays blank.

#include "console/console.h"
#include "quiz/quiz_state.h"
#include "states/state_table.h"

namespace volandra {

// Runs the quiz until the player leaves it, asking about states 1 to state_limit. The screen has
// been cleared and the cursor put at row 1, column 15.
void RunMapQuiz(Console& console, const StateData& data, QuizState& quiz, int state_limit);

}  // namespace volandra
