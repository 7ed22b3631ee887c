#pragma once
// The music string player's parser: turns a music string into tone entries.

#include <string_view>
#include <vector>

#include "machine/sound.h"

namespace volandra {

// Kept from one string to the next and never reset.
struct MusicPlayerState {
  int octave = 4;
  int default_length = 4;
  int tempo = 120;
  bool background = false;
};

// Reads a music string from left to right, updating the state, and returns its notes and rests.
// A note sounds for 7/8 of its duration and is silent for the rest; a rest is an entry of
// frequency 0 that is silent throughout (sound_seconds 0).
//
// Items outside the format never fail: a value out of range leaves the setting as it was (a note
// or rest takes the default length instead), E#, B#, C- and F- are the neighbouring semitone, MF,
// MN, ML and MS are accepted and change nothing, and any other character is skipped.
std::vector<ToneEntry> ParseMusic(std::string_view text, MusicPlayerState& state);

}  // namespace volandra
