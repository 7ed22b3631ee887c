/*
 * Turns the choice's text into an output. A WAV file is created at once, so its failure reaches
 * the caller; any text not recognised, "alsa" in a build without ALSA included, gives the silent
 * output.
 */
#include "host/tone_output_choice.h"

#include "host/silent_output.h"
#include "host/wav_output.h"
#ifdef VOLANDRA_WITH_ALSA
#include "host/alsa_output.h"
#include "host/first_tone_output.h"
#endif

namespace volandra {

Outcome<std::unique_ptr<ToneOutput>> MakeToneOutput(const std::string& choice,
                                                    WriteFailure& failure) {
  if (choice.starts_with("wav:")) {
    Outcome<std::unique_ptr<WavOutput>> wav = WavOutput::Create(choice.substr(4), failure);
    if (!wav) return Failure{wav.words()};
    return std::unique_ptr<ToneOutput>(std::move(*wav));
  }
#ifdef VOLANDRA_WITH_ALSA
  if (choice == "alsa") return MakeOpenedAtFirstTone([] { return AlsaOutput::Open(); });
#endif
  return MakeSilentOutput();
}

}  // namespace volandra
