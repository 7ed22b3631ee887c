#pragma once
// The music string player's parser: turns a music string into tone entries.

#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace volandra {

// Kept from one string to the next and never reset.
struct MusicPlayerState {
  int octave = 4;
  int default_length = 4;
  int tempo = 120;
  bool background = false;
};

// Reads a music string from left to right, updating the state, and returns its notes and rests.
std::vector<ToneEntry> ParseMusic(std::string_view text, MusicPlayerState& state);

}  // namespace volandra
