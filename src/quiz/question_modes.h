#pragma once
// The quizzes' intro screens and questions, as the table of quiz kinds gives them.

#include <string>

#include "console/console.h"
#include "quiz/quiz_kind.h"
#include "states/state_table.h"

namespace volandra {

// Writes the intro of the quiz from the cursor (row 1, column 15) and returns the kind of the
// first question: the quiz's own, or a random kind for Pot Luck.
QuizKind ShowQuizIntro(Console& console, QuizKind quiz);
// One of the kinds Pot Luck draws, at random.
QuizKind DrawQuestionKind(Console& console);

// Writes the question of the kind and variant 1 to 4 about the state and returns the answer it
// expects. The region question places the cursor itself; the others write from the cursor.
std::string BuildQuestion(Console& console, const StateData& data, QuizKind kind, int state,
                          int variant);

}  // namespace volandra
