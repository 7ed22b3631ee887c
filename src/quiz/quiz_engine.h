#pragma once
// The quizzes of menu choices 1 to 7: one question after another about a random state, with
// hints, the score and a review of the states answered wrongly.

#include "app/program.h"

namespace volandra {

// Runs the quiz of the menu choice (1 to 7) until the player goes back to the menu. The menu has
// cleared the screen and put the cursor at row 1, column 15.
void RunQuiz(Program& program, int choice);
// From the intro on display to the end of the quiz.
void RunQuestionLoop(Program& program);
// The score, and on request the summaries of the states answered wrongly.
void ShowQuizScore(Program& program);

}  // namespace volandra
