#pragma once
// Runs the activity of a main-menu choice to its end.

#include "app/program.h"

namespace volandra {

// choice: the position of the key in "12345678DST".
void RunActivity(Program& program, int choice);

}  // namespace volandra
