#pragma once
// A tone output that writes the square wave to a WAV file (16-bit mono PCM) instead of a sound
// card, keeping the timing as a card would.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "host/stop_signal.h"
#include "machine/sound.h"

namespace volandra {

class WavOutput : public ToneOutput {
 public:
  static constexpr int kSampleRate = 48000;

  // Creates or replaces the file; nullptr when it cannot be written.
  static std::unique_ptr<WavOutput> Create(const std::string& path);
  // Writes the final sizes into the header.
  ~WavOutput() override;
  WavOutput(const WavOutput&) = delete;
  WavOutput& operator=(const WavOutput&) = delete;

  void Play(const ToneEntry& entry) override;
  void Interrupt() override { stop_.Stop(); }

 private:
  explicit WavOutput(std::ofstream file);

  std::ofstream file_;
  std::uint32_t data_bytes_ = 0;
  StopSignal stop_;
};

}  // namespace volandra
