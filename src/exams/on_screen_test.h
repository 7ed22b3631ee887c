#pragma once
// The on-screen test: the loaded test in a random order, answered by letter and scored.

#include "app/program.h"

namespace volandra {

void RunScreenTest(Program& program);

}  // namespace volandra
