#pragma once
// One tone entry as samples: the PC speaker's square wave for the sounding part, with short fades
// against clicks, then silence. Shared by the tone outputs that make real samples.

#include <cstddef>
#include <cstdint>
#include <span>

#include "machine/sound.h"

namespace volandra {

class SquareWave {
 public:
  SquareWave(const ToneEntry& entry, int sample_rate);

  // Sounding and silent frames together.
  std::size_t Frames() const { return sound_frames_ + silent_frames_; }
  // Fills out with the frames from `first` on; frames past the end are silent.
  void Render(std::size_t first, std::span<std::int16_t> out) const;

 private:
  double cycles_per_frame_ = 0;  // 0: silent throughout
  std::size_t sound_frames_ = 0;
  std::size_t silent_frames_ = 0;
  std::size_t fade_frames_ = 0;
};

}  // namespace volandra
