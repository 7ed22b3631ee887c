#pragma once
// The tone output chosen by --sound.

#include <memory>
#include <string>

#include "host/write_failure.h"
#include "machine/outcome.h"
#include "machine/sound.h"

namespace volandra {

// "alsa" (opened at the first tone; silent where no device opens), "wav:FILE", or "none". A WAV
// file that cannot be created is a failure, so that the caller can say so before the screen takes
// over; one whose writes fail later notes it in `failure`.
Outcome<std::unique_ptr<ToneOutput>> MakeToneOutput(const std::string& choice,
                                                    WriteFailure& failure);

}  // namespace volandra
