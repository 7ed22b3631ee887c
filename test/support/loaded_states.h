#pragma once
// The built-in records and region names, loaded as the program loads them after its title screen.

#include "app/program.h"

namespace volandra {

void LoadStates(Program& program);

}  // namespace volandra
