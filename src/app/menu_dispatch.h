#pragma once
// The main menu's activities, the keys that choose them, and the hand-over to each.

#include <optional>
#include <string_view>

#include "app/program.h"
#include "quiz/quiz_kind.h"
#include "quiz/quiz_kinds.h"

namespace volandra {

enum class MenuActivity { kQuiz, kReview, kDirections, kSearch, kTests };

struct MenuChoice {
  char key;
  MenuActivity activity;
  std::optional<QuizKind> quiz;  // which quiz, for MenuActivity::kQuiz alone
};

// The main menu's keys other than the quizzes' (those stand in the table of quiz kinds).
inline constexpr MenuChoice kMenuChoices[] = {
    {'8', MenuActivity::kReview, std::nullopt},
    {'D', MenuActivity::kDirections, std::nullopt},
    {'S', MenuActivity::kSearch, std::nullopt},
    {'T', MenuActivity::kTests, std::nullopt},
};

constexpr bool NoKeyChoosesTwice() {
  for (const MenuChoice& choice : kMenuChoices) {
    if (choice.quiz.has_value()) return false;
    for (const QuizKindRow& row : kQuizKinds) {
      if (row.menu_key == choice.key) return false;
    }
  }
  return true;
}
static_assert(NoKeyChoosesTwice(), "a menu key chooses a quiz and another activity");

// The choice of a menu key (already upper-cased); nothing when the key chooses none.
std::optional<MenuChoice> ChoiceOfKey(std::string_view key);
// Runs the chosen activity to its end.
void RunActivity(Program& program, const MenuChoice& choice);

}  // namespace volandra
