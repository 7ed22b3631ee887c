#pragma once
// Test menu choices 2 to 4: the loaded test as printed forms, in random or file order, or as exam
// files on a drive, with answer keys.

#include "app/program.h"

namespace volandra {

// `choice` is the TestMenuChoice: 2 printer (randomized), 3 disk (randomized), 4 printer in file
// order. Returns when the run has ended, finished or given up.
void RunTestOutput(Program& program, int choice);

}  // namespace volandra
