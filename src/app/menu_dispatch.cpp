#include "app/menu_dispatch.h"

#include "app/directions.h"
#include "browse/search_dialog.h"
#include "browse/summary_review.h"
#include "exams/exam_menu.h"
#include "quiz/quiz_engine.h"

namespace volandra {

std::optional<MenuActivity> ActivityOfKey(std::string_view key) {
  static constexpr std::string_view kActivityKeys = "12345678DST";
  if (key.size() != 1) return std::nullopt;
  const std::size_t position = kActivityKeys.find(key[0]);
  if (position == std::string_view::npos) return std::nullopt;
  return static_cast<MenuActivity>(position + 1);
}

void RunActivity(Program& program, MenuActivity activity) {
  Console& console = program.console;
  switch (activity) {
    case MenuActivity::kReview:
      ReviewAllSummaries(console, program.data, program.state_limit);
      break;
    case MenuActivity::kDirections:
      program.state_limit = ShowDirections(console);
      break;
    case MenuActivity::kSearch:
      RunSearch(console, program.data, program.state_limit);
      break;
    case MenuActivity::kTests:
      RunTestMode(console, program.data, program.tests);
      break;
    default:
      RunQuiz(console, program.data, program.quiz, static_cast<QuizKind>(activity),
              program.state_limit);
  }
}

}  // namespace volandra
