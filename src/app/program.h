#pragma once
// The whole program's state: the machine it runs on plus every subsystem's own state. Every
// procedure of the program takes a Program&, so two programs never share anything.

#include "console/console_state.h"
#include "exams/test_state.h"
#include "machine/machine.h"
#include "machine/random.h"
#include "machine/screen.h"
#include "quiz/quiz_state.h"
#include "states/state_table.h"

namespace volandra {

struct Program {
  explicit Program(Machine& machine) : machine(machine) {}
  Machine& machine;
  Screen screen;
  Random random;
  ShellState shell;
  StateData data;
  QuizState quiz;
  TestState tests;
};

}  // namespace volandra
