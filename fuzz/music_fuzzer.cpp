// The music string parser on any bytes: a zero byte splits the input into strings played one after
// the other, so that the state carried between strings is exercised too.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "machine/music.h"
#include "machine/sound.h"

namespace {

// Stands in for the tone generator: counts what it would play and checks each entry is playable.
class CountingOutput : public volandra::ToneOutput {
 public:
  void Play(const volandra::ToneEntry& entry) override {
    const bool playable = std::isfinite(entry.frequency_hz) && entry.frequency_hz >= 0 &&
                          entry.frequency_hz < 20000 && std::isfinite(entry.sound_seconds) &&
                          entry.sound_seconds >= 0 && std::isfinite(entry.silent_seconds) &&
                          entry.silent_seconds >= 0 &&
                          entry.sound_seconds + entry.silent_seconds > 0 &&
                          entry.sound_seconds + entry.silent_seconds < 60;
    if (!playable) std::abort();
    ++entries_;
    seconds_ += entry.sound_seconds + entry.silent_seconds;
  }
  std::size_t entries() const { return entries_; }

 private:
  std::size_t entries_ = 0;
  double seconds_ = 0;
};

bool ValidState(const volandra::MusicPlayerState& state) {
  return state.octave >= 0 && state.octave <= 6 && state.default_length >= 1 &&
         state.default_length <= 64 && state.tempo >= 32 && state.tempo <= 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  volandra::MusicPlayerState state;
  CountingOutput output;
  for (;;) {
    const std::size_t end = input.find('\0');
    const std::string_view text = input.substr(0, end);
    const auto entries = volandra::ParseMusic(text, state);
    // Every entry comes from a character of its own.
    if (entries.size() > text.size() || !ValidState(state)) std::abort();
    for (const auto& entry : entries) output.Play(entry);
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return 0;
}
