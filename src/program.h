#pragma once
// The whole program's state: the machine it runs on plus every subsystem's own state. Every
// procedure of the program takes a Program&, so two programs never share anything.

#include "data/state_table.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quiz/quiz_state.h"
#include "shell/shell_state.h"
#include "tests/test_state.h"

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
