#pragma once
// The tone output of a real sound card: ALSA's default PCM, playing the PC speaker's square wave.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/alsa_library.h"
#include "host/stop_signal.h"
#include "machine/sound.h"

namespace volandra {

class AlsaOutput : public ToneOutput {
 public:
  // nullptr when libasound cannot be loaded or no device opens. ALSA's own messages are silenced
  // for the whole process, so that they can never land on the program's screen.
  static std::unique_ptr<AlsaOutput> Open();
  ~AlsaOutput() override;
  AlsaOutput(const AlsaOutput&) = delete;
  AlsaOutput& operator=(const AlsaOutput&) = delete;

  void Play(const ToneEntry& entry) override;
  void Interrupt() override { stop_.Stop(); }

  int SampleRate() const { return sample_rate_; }

 private:
  AlsaOutput(const AlsaLibrary& alsa, snd_pcm_t* pcm, int sample_rate, int channels,
             std::size_t period_frames, double buffer_seconds);
  // False when this entry's writing must end: a stop request, a stuck or a failed device.
  bool Write(const std::int16_t* frames, std::size_t count, StopSignal::TimePoint give_up);

  const AlsaLibrary& alsa_;
  snd_pcm_t* pcm_;
  int sample_rate_;
  int channels_;
  std::size_t period_frames_;
  double buffer_seconds_;
  bool failed_ = false;
  StopSignal stop_;
};

}  // namespace volandra
