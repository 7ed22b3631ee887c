#pragma once
// A tone output that plays nothing but keeps the timing, for machines without sound.

#include <memory>

#include "machine/sound.h"

namespace volandra {

std::unique_ptr<ToneOutput> MakeSilentOutput();

}  // namespace volandra
