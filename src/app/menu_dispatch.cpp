/*
 * Maps one menu key to a choice and carries that choice out. The quiz table is searched before the
 * fixed choices, and the choice found is all that passes from the lookup to the run step.
 */
#include "app/menu_dispatch.h"

#include "app/directions.h"
#include "browse/search_dialog.h"
#include "browse/summary_review.h"
#include "exams/exam_menu.h"
#include "quiz/map_quiz.h"
#include "quiz/quiz_engine.h"

namespace volandra {

std::optional<MenuChoice> ChoiceOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  for (const QuizKindRow& row : kQuizKinds) {
    // A menu_key of 0 marks a row that no key chooses; without this test a key holding one zero
    // byte would match it.
    if (row.menu_key != 0 && row.menu_key == key[0]) {
      return MenuChoice{row.menu_key, MenuActivity::kQuiz, row.kind};
    }
  }
  for (const MenuChoice& choice : kMenuChoices) {
    if (choice.key == key[0]) return choice;
  }
  return std::nullopt;
}

void RunActivity(Program& program, const MenuChoice& choice) {
  Console& console = program.console;
  switch (choice.activity) {
    case MenuActivity::kQuiz:
      // The kind is read unchecked, so a kQuiz choice must carry one, as those from ChoiceOfKey
      // do.
      RunQuiz(console, program.data, program.quiz, *choice.quiz, program.state_limit);
      break;
    case MenuActivity::kReview:
      ReviewAllSummaries(console, program.data, program.state_limit, [&program] {
        RunMapQuiz(program.console, program.data, program.quiz, program.state_limit);
      });
      break;
    case MenuActivity::kDirections:
      // The new limit holds for the activities run later.
      program.state_limit = ShowDirections(console);
      break;
    case MenuActivity::kSearch:
      RunSearch(console, program.data, program.state_limit);
      break;
    case MenuActivity::kTests:
      RunTestMode(console, program.data, program.tests);
      break;
  }
}

}  // namespace volandra
