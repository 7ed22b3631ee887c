#pragma once
// A tone output whose device is opened at the first tone rather than at start-up, so that a run
// pays for the sound library only once it plays something. Where the device does not open, the
// entries finish at once, as with no sound at all.

#include <functional>
#include <memory>

#include "machine/sound.h"

namespace volandra {

std::unique_ptr<ToneOutput> MakeOpenedAtFirstTone(
    std::function<std::unique_ptr<ToneOutput>()> open);

}  // namespace volandra
