#pragma once
// The on-screen test: the loaded test in a random order, answered by letter and scored.

#include "console/console.h"
#include "exams/exam_state.h"

namespace volandra {

// The choices stand on rows 7 to 14, above the answer prompt; more go into columns.
inline constexpr int kChoicesInOneColumn = 8;

void RunScreenTest(Console& console, TestState& tests);

}  // namespace volandra
