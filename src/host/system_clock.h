#pragma once
// The host's clock: real sleeps and the local time of day.

#include <memory>

#include "machine/clock.h"

namespace volandra {

std::unique_ptr<Clock> MakeSystemClock();

}  // namespace volandra
