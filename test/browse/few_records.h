#pragma once
// A few records in the built-in forms, for tests that run before the whole table is loaded.

#include "program.h"

namespace volandra {

// Fills states 1, 2, 3 and 17, copies of state 1 in 4 and 5, and the region names.
void FillFewRecords(Program& program);

}  // namespace volandra
