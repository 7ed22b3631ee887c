#pragma once
// What differs between the seven quizzes: the intro screens and, per question kind, the four
// wordings and the answer each expects.

#include <string>

#include "app/program.h"

namespace volandra {

// The menu choice of Pot Luck, and the question kind (and menu choice) of the region quiz.
inline constexpr int kPotLuck = 7;
inline constexpr int kRegionKind = 3;

// Writes the intro of menu choice 1 to 7 from the cursor (row 1, column 15) and returns the kind
// of the first question: the choice itself, or a random kind for Pot Luck (7).
int ShowQuizIntro(Program& program, int choice);

// Writes the question of kind 1 to 6 and variant 1 to 4 about the state and returns the answer it
// expects. Kind 3 places the cursor itself; the others write from the cursor.
std::string BuildQuestion(Program& program, int kind, int state, int variant);

}  // namespace volandra
