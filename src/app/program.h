#pragma once
// The whole program's state: the console it works through and every activity's own state. Only
// the start-up and the main menu see it whole; each activity gets the parts it touches.

#include "console/console.h"
#include "exams/exam_state.h"
#include "machine/machine.h"
#include "quiz/quiz_state.h"
#include "states/state_table.h"

namespace volandra {

struct Program {
  explicit Program(Machine& machine) : console(machine) {}
  Console console;
  StateData data;
  QuizState quiz;
  TestState tests;
  // The highest state number in play (Directions sets it); all 50 unless limited.
  int state_limit = 50;
  // --map-quiz: the map quiz comes before the main menu.
  bool map_quiz_first = false;
};

}  // namespace volandra
