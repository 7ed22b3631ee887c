#include "app/menu_dispatch.h"

#include "app/startup_menu.h"
#include "browse/search_dialog.h"
#include "browse/summary_review.h"
#include "exams/test_menu.h"
#include "quiz/quiz_engine.h"

namespace volandra {

void RunActivity(Program& program, int choice) {
  switch (choice) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
      RunQuiz(program, choice);
      break;
    case 8:
      ReviewAllSummaries(program);
      break;
    case 9:
      ShowDirections(program);
      break;
    case 10:
      RunSearch(program);
      break;
    case 11:
      RunTestMode(program);
      break;
    default:
      break;
  }
}

}  // namespace volandra
