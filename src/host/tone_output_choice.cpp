/*
 * Picks the tone output from the text of the choice.
 */
#include "host/tone_output_choice.h"

#include "host/silent_output.h"
#include "host/wav_output.h"
#ifdef VOLANDRA_WITH_ALSA
#include "host/alsa_output.h"
#include "host/first_tone_output.h"
#endif

namespace volandra {

std::unique_ptr<ToneOutput> MakeToneOutput(const std::string& choice) {
  if (choice.starts_with("wav:")) return WavOutput::Create(choice.substr(4));
#ifdef VOLANDRA_WITH_ALSA
  if (choice == "alsa") return MakeOpenedAtFirstTone([] { return AlsaOutput::Open(); });
#endif
  // Any other text ends here, as does "alsa" when VOLANDRA_WITH_ALSA is not defined.
  return MakeSilentOutput();
}

}  // namespace volandra
