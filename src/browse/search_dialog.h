#pragma once
// Main-menu choice S: asks for the area, the key and the logic of a search, then runs its scan,
// until the student leaves at the area question.

#include "app/program.h"

namespace volandra {

void RunSearch(Program& program);

}  // namespace volandra
