/*
 * Runs the program's own loading steps for tests and stores what they return in the given Program.
 */
#include "support/loaded_states.h"

#include "exams/exam_menu.h"
#include "exams/tst_file.h"
#include "states/state_table.h"

namespace volandra {

void LoadStates(Program& program) {
  LoadStateData(program.data);
}

bool ChooseTest(Program& program) {
  const std::optional<TestFileChoice> choice = ChooseTestFile(program.console, program.data);
  if (!choice) return false;
  program.tests.list_number = choice->list_number;
  program.tests.test_file_path = choice->path;
  return true;
}

bool LoadTest(Program& program, std::string_view path, int list_number) {
  std::optional<LoadedTest> loaded = LoadTestFile(program.console, program.data, path, list_number);
  // A failed load returns before the assignment, so the test loaded earlier stays in place.
  if (!loaded) return false;
  program.tests.loaded = std::move(*loaded);
  return true;
}

}  // namespace volandra
