#pragma once
// The on-screen test: the loaded test in a random order, answered by letter and scored.

#include "console/console.h"
#include "exams/exam_state.h"

namespace volandra {

void RunScreenTest(Console& console, TestState& tests);

}  // namespace volandra
