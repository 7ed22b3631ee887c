#pragma once
// The loaded test as printed forms, in random or file order, or as exam files on a drive, with
// answer keys.

#include "console/console.h"
#include "exams/exam_output.h"
#include "exams/exam_state.h"
#include "states/state_table.h"

namespace volandra {

// Returns when the run has ended, finished or given up.
void RunTestOutput(Console& console, const StateData& data, TestState& tests, ExamOutput output);

}  // namespace volandra
