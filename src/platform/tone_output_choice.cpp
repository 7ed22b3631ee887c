/*
 * Turns the sound choice into an output: a WAV file, returned even when null, or ALSA, which falls
 * back to silence, as other choices do.
 */
#include "platform/tone_output_choice.h"

#include "platform/alsa_output.h"
#include "platform/silent_output.h"
#include "platform/wav_output.h"

namespace volandra {

std::unique_ptr<ToneOutput> MakeToneOutput(const std::string& choice) {
  if (choice.starts_with("wav:")) return WavOutput::Create(choice.substr(4));
  if (choice == "alsa") {
    if (auto alsa = AlsaOutput::Open()) return alsa;
  }
  return MakeSilentOutput();
}

}  // namespace volandra
