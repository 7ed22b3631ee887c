#include "host/square_wave.h"

#include <algorithm>
#include <cmath>

namespace volandra {
namespace {

constexpr double kAmplitude = 8000;
constexpr double kFadeSeconds = 0.003;
// No entry of the program comes near this; it keeps the frame counts far from overflow.
constexpr double kLongestPartSeconds = 600;

std::size_t FramesOf(double seconds, int sample_rate) {
  if (!(seconds > 0)) return 0;  // also NaN
  return static_cast<std::size_t>(
      std::llround(std::min(seconds, kLongestPartSeconds) * sample_rate));
}

}  // namespace

SquareWave::SquareWave(const ToneEntry& entry, int sample_rate)
    : sound_frames_(FramesOf(entry.sound_seconds, sample_rate)),
      silent_frames_(FramesOf(entry.silent_seconds, sample_rate)) {
  // Above half the sample rate a square wave only aliases; such a tone stays silent.
  if (entry.frequency_hz > 0 && entry.frequency_hz < sample_rate / 2.0) {
    cycles_per_frame_ = entry.frequency_hz / sample_rate;
  }
  fade_frames_ = std::min(FramesOf(kFadeSeconds, sample_rate), sound_frames_ / 2);
}

void SquareWave::Render(std::size_t first, std::span<std::int16_t> out) const {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t frame = first + i;
    if (cycles_per_frame_ == 0 || frame >= sound_frames_) {
      out[i] = 0;
      continue;
    }
    double gain = 1;
    if (fade_frames_ > 0) {
      const std::size_t edge = std::min(frame, sound_frames_ - 1 - frame);
      gain = std::min(1.0, static_cast<double>(edge) / static_cast<double>(fade_frames_));
    }
    const double phase = std::fmod(static_cast<double>(frame) * cycles_per_frame_, 1.0);
    const double level = phase < 0.5 ? kAmplitude : -kAmplitude;
    out[i] = static_cast<std::int16_t>(std::lround(level * gain));
  }
}

}  // namespace volandra
