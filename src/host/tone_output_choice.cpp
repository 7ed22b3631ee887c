#include "host/tone_output_choice.h"

#include "host/alsa_output.h"
#include "host/silent_output.h"
#include "host/wav_output.h"

namespace volandra {

std::unique_ptr<ToneOutput> MakeToneOutput(const std::string& choice) {
  if (choice.starts_with("wav:")) return WavOutput::Create(choice.substr(4));
  if (choice == "alsa") {
    if (auto alsa = AlsaOutput::Open()) return alsa;
  }
  return MakeSilentOutput();
}

}  // namespace volandra
