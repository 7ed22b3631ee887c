#pragma once
// The tone output chosen by --sound.

#include <memory>
#include <string>

#include "machine/sound.h"

namespace volandra {

// "alsa" (opened at the first tone; silent where no device opens), "wav:FILE", or "none". A WAV
// file that cannot be created gives nullptr, so that the caller can say so before the screen takes
// over.
std::unique_ptr<ToneOutput> MakeToneOutput(const std::string& choice);

}  // namespace volandra
