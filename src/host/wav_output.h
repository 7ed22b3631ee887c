#pragma once
// A tone output that writes the square wave to a WAV file (16-bit mono PCM) instead of a sound
// card, keeping the timing as a card would. The header's sizes are brought up to date after every
// block of samples, so that the file is a whole WAV file whatever signal ends the run; a pipe,
// which cannot be gone back over, gets the sizes of a stream of unknown length.

#include <cstdint>
#include <memory>
#include <string>

#include "host/stop_signal.h"
#include "host/write_failure.h"
#include "machine/outcome.h"
#include "machine/sound.h"

namespace volandra {

class WavOutput : public ToneOutput {
 public:
  static constexpr int kSampleRate = 48000;

  // Creates or replaces the file, as an option's file is (host/option_file.h); the failure's
  // words name the file and the reason. A write that fails later is noted in `failure` (which
  // outlives the output); the timing is kept, nothing more is written.
  static Outcome<std::unique_ptr<WavOutput>> Create(const std::string& path,
                                                    WriteFailure& failure);
  ~WavOutput() override;
  WavOutput(const WavOutput&) = delete;
  WavOutput& operator=(const WavOutput&) = delete;

  void Play(const ToneEntry& entry) override;
  void Interrupt() override { stop_.Stop(); }

 private:
  WavOutput(int fd, std::string path, bool seekable, WriteFailure& failure);
  // Appends the bytes; false (and the failure noted) when they cannot be written.
  bool Write(std::string_view bytes);
  // The header's sizes, for the samples written so far.
  void UpdateSizes();

  int fd_;
  std::string path_;
  bool seekable_;
  WriteFailure& failure_;
  bool failed_ = false;
  std::uint32_t data_bytes_ = 0;
  StopSignal stop_;
};

}  // namespace volandra
