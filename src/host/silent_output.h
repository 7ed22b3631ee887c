#pragma once
// A tone output that plays nothing, for --sound=none: every entry finishes at once.

#include <memory>

#include "machine/sound.h"

namespace volandra {

std::unique_ptr<ToneOutput> MakeSilentOutput();

}  // namespace volandra
