#pragma once
// Main-menu choice 8: pages through every state's summary in order of admission.

#include "app/program.h"

namespace volandra {

void ReviewAllSummaries(Program& program);

}  // namespace volandra
