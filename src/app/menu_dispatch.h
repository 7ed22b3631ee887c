#pragma once
// The main menu's activities, the keys that choose them, and the hand-over to each.

#include <optional>
#include <string_view>

#include "app/program.h"
#include "quiz/quiz_kind.h"

namespace volandra {

enum class MenuActivity { kQuiz, kReview, kDirections, kSearch, kTests };

struct MenuChoice {
  char key;
  MenuActivity activity;
  std::optional<QuizKind> quiz;  // which quiz, for MenuActivity::kQuiz alone
};

// Every key of the main menu, as its screen lists them. A new quiz kind gets its row here.
inline constexpr MenuChoice kMenuChoices[] = {
    {'1', MenuActivity::kQuiz, QuizKind::kStateName},
    {'2', MenuActivity::kQuiz, QuizKind::kCapital},
    {'3', MenuActivity::kQuiz, QuizKind::kRegion},
    {'4', MenuActivity::kQuiz, QuizKind::kRank},
    {'5', MenuActivity::kQuiz, QuizKind::kStatehood},
    {'6', MenuActivity::kQuiz, QuizKind::kNickname},
    {'7', MenuActivity::kQuiz, QuizKind::kPotLuck},
    {'8', MenuActivity::kReview, std::nullopt},
    {'D', MenuActivity::kDirections, std::nullopt},
    {'S', MenuActivity::kSearch, std::nullopt},
    {'T', MenuActivity::kTests, std::nullopt},
};

// The quizzes come first, each under the digit of its kind's number, every kind once; the rows
// that start no quiz name none.
constexpr bool QuizRowsFollowTheKinds() {
  int quizzes = 0;
  for (const MenuChoice& choice : kMenuChoices) {
    if ((choice.activity == MenuActivity::kQuiz) != choice.quiz.has_value()) return false;
    if (!choice.quiz) continue;
    ++quizzes;
    if (static_cast<int>(*choice.quiz) != quizzes || choice.key != '0' + quizzes) return false;
  }
  return quizzes == kQuizKindCount;
}
static_assert(QuizRowsFollowTheKinds(),
              "the menu needs one quiz row per QuizKind, in order, under its number");

// The choice of a menu key (already upper-cased); nothing when the key chooses none.
std::optional<MenuChoice> ChoiceOfKey(std::string_view key);
// Runs the chosen activity to its end.
void RunActivity(Program& program, const MenuChoice& choice);

}  // namespace volandra
