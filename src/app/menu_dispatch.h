#pragma once
// The main menu's activities and the hand-over to each.

#include <optional>
#include <string_view>

#include "app/program.h"

namespace volandra {

// Numbered by the position of their key in the menu's "12345678DST"; 1 to 7 are the quizzes, in
// the order of QuizKind.
enum class MenuActivity {
  kStateNameQuiz = 1,
  kCapitalQuiz,
  kRegionQuiz,
  kRankQuiz,
  kStatehoodQuiz,
  kNicknameQuiz,
  kPotLuckQuiz,
  kReview,
  kDirections,
  kSearch,
  kTests,
};

// The activity of a menu key (already upper-cased); nothing when the key chooses none.
std::optional<MenuActivity> ActivityOfKey(std::string_view key);
// Runs the activity to its end.
void RunActivity(Program& program, MenuActivity activity);

}  // namespace volandra
