/*
 * Checks the parser that turns a string of music commands into tone entries, each a frequency with
 * a sounding and a silent time. Tempo, octave, default length and background mode live in a state
 * the caller passes in: a fresh one gives the defaults, a shared one carries settings from string
 * to string. Tables fix the pitches, lengths and refused values, and the last test feeds in
 * pseudo-random bytes.
 */
#include "machine/music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace volandra {
namespace {

double Duration(const ToneEntry& entry) {
  return entry.sound_seconds + entry.silent_seconds;
}

// Each call has a fresh state, so no case affects the next and a text without settings is played
// at tempo 120, octave 4 and length 4.
std::vector<ToneEntry> Parse(std::string_view text) {
  MusicPlayerState state;
  return ParseMusic(text, state);
}

TEST(ParseMusicTest, PitchOfNotesSharpsAndFlats) {
  struct Case {
    const char* text;
    double hz;
  };
  // Each octave doubles the frequency: "O2A" is 110 * 4 = 440, and "C" in the default octave 4 is
  // 66 * 16. A flat equals the sharp of the note below, so "O0E-" has the 78.4 of "O0D+".
  const Case cases[] = {
      {"O0C", 66.0},
      {"O0C#", 70.1},
      {"O0D", 74.25},
      {"O0D+", 78.4},
      {"O0E", 82.5},
      {"O0F", 88.0},
      {"O0F#", 93.5},
      {"O0G", 99.0},
      {"O0G#", 104.5},
      {"O0A", 110.0},
      {"O0A#", 116.75},
      {"O0B", 123.75},
      {"O2A", 440.0},
      {"O6B", 123.75 * 64},
      {"C", 66.0 * 16},
      {"O0E-", 78.4},
      {"O3B-", 116.75 * 8},
      {"O1D-", 70.1 * 2},
      {"O5A-", 104.5 * 32},
      // Outside the format: the neighbouring semitone, across the octave where it must.
      {"O1E#", 88.0 * 2},
      {"O1B#", 66.0 * 4},
      {"O1C-", 123.75},
      {"O1F-", 82.5 * 2},
  };
  for (const auto& c : cases) {
    const auto entries = Parse(c.text);
    // Stops here on a wrong count, because entries[0] of an empty vector must not be read.
    ASSERT_EQ(entries.size(), 1u) << c.text;
    EXPECT_DOUBLE_EQ(entries[0].frequency_hz, c.hz) << c.text;
  }
}

TEST(ParseMusicTest, DurationsOfNotesAndRests) {
  // At tempo 120 a whole note lasts two seconds.
  struct Case {
    const char* text;
    double seconds;
    bool rest;
  };
  // A note lasts 240 / tempo / length seconds, and each dot adds half of what came before it:
  // "C4." is 0.5 + 0.25 and "C4.." adds 0.125 more.
  const Case cases[] = {
      {"C", 0.5, false},
      {"C1", 2.0, false},
      {"C2", 1.0, false},
      {"C8", 0.25, false},
      {"C64", 2.0 / 64, false},
      {"C4.", 0.75, false},
      {"C4..", 0.875, false},
      {"C4...", 0.9375, false},
      {"C#8.", 0.375, false},
      {"T60 C", 1.0, false},
      {"T255 C", 240.0 / 255 / 4, false},
      {"L2 C", 1.0, false},
      {"L64 C", 2.0 / 64, false},
      {"P", 0.5, true},
      {"P8", 0.25, true},
      {"P2.", 1.5, true},
      {"L16P", 0.125, true},
      // A length out of range takes the default length.
      {"C0", 0.5, false},
      {"C65", 0.5, false},
      {"P99", 0.5, true},
  };
  for (const auto& c : cases) {
    const auto entries = Parse(c.text);
    ASSERT_EQ(entries.size(), 1u) << c.text;
    const ToneEntry& e = entries[0];
    EXPECT_DOUBLE_EQ(Duration(e), c.seconds) << c.text;
    // A rest is an entry of its own with all its time silent. A note sounds for 7/8 of its length:
    // "C1" for 1.75 of its 2 seconds.
    if (c.rest) {
      EXPECT_EQ(e.frequency_hz, 0) << c.text;
      EXPECT_EQ(e.sound_seconds, 0) << c.text;
    } else {
      EXPECT_GT(e.frequency_hz, 0) << c.text;
      EXPECT_DOUBLE_EQ(e.sound_seconds, c.seconds * 7 / 8) << c.text;
    }
  }
}

TEST(ParseMusicTest, SeparatorsAndCaseChangeNothing) {
  const char* plain = "T200O3L16CD#8.P16E-MBA";
  const char* spaced[] = {
      "t200o3l16cd#8.p16e-mba",
      "T 200 O 3 L 16 C D#8. P16 E- MB A",
      "T\t200,O\n3;L ,; 16,C;D#8.\tP 16\nE-,MB;A",
  };
  MusicPlayerState plain_state;
  const auto expected = ParseMusic(plain, plain_state);
  // The entries are C, D#8., P16, E- and A; T, O, L and MB only change the state.
  ASSERT_EQ(expected.size(), 5u);
  for (const char* text : spaced) {
    MusicPlayerState state;
    EXPECT_EQ(ParseMusic(text, state), expected) << text;
    EXPECT_EQ(state.tempo, 200) << text;
    EXPECT_EQ(state.octave, 3) << text;
    EXPECT_EQ(state.default_length, 16) << text;
    EXPECT_TRUE(state.background) << text;
  }
}

TEST(ParseMusicTest, SettingsLastFromOneStringToTheNext) {
  MusicPlayerState state;
  // A string of settings alone gives no entries, but its length 32 stays in the state for the
  // notes of the later strings.
  EXPECT_TRUE(ParseMusic("L32", state).empty());
  const auto short_notes = ParseMusic("T120 O2 CDE", state);
  ASSERT_EQ(short_notes.size(), 3u);
  for (const auto& e : short_notes) EXPECT_DOUBLE_EQ(Duration(e), 2.0 / 32);

  ParseMusic("MB T100", state);
  const auto fast = ParseMusic("t250 A", state);
  ASSERT_EQ(fast.size(), 1u);
  EXPECT_DOUBLE_EQ(Duration(fast[0]), 240.0 / 250 / 32);
  // The octave 2 set two strings earlier still holds: 110 * 4 = 440.
  EXPECT_DOUBLE_EQ(fast[0].frequency_hz, 440.0);
  EXPECT_EQ(state.tempo, 250);
  EXPECT_TRUE(state.background);
}

TEST(ParseMusicTest, ModeBecomesBackgroundOnlyThroughMB) {
  struct Case {
    const char* text;
    bool background;
  };
  // MF does not take back what MB has set, as the last case shows, and M without a second letter
  // changes nothing.
  const Case cases[] = {{"", false},  {"MF", false}, {"MN ML MS", false}, {"M", false},
                        {"MB", true}, {"mb", true},  {"M B", true},       {"MF MB MF", true}};
  for (const auto& c : cases) {
    MusicPlayerState state;
    EXPECT_TRUE(ParseMusic(c.text, state).empty()) << c.text;
    EXPECT_EQ(state.background, c.background) << c.text;
  }
}

TEST(ParseMusicTest, SettingsOutOfRangeAreIgnored) {
  // Values just outside each range, a number too large for 64 bits, letters without their number
  // and characters that are no command: each must leave the defaults as they are.
  const char* cases[] = {"O7", "O99", "L0", "L65", "T31", "T256", "T99999999999999999999",
                         "O",  "L",   "T",  "X",   "!",   "5"};
  for (const char* text : cases) {
    MusicPlayerState state;
    EXPECT_TRUE(ParseMusic(text, state).empty()) << text;
    EXPECT_EQ(state.octave, 4) << text;
    EXPECT_EQ(state.default_length, 4) << text;
    EXPECT_EQ(state.tempo, 120) << text;
  }
  MusicPlayerState state;
  // The last setting of each kind wins, here the lowest value of its range.
  EXPECT_EQ(ParseMusic("O6 T255 L64 O0 T32 L1", state).size(), 0u);
  EXPECT_EQ(state.octave, 0);
  EXPECT_EQ(state.tempo, 32);
  EXPECT_EQ(state.default_length, 1);
}

// Whatever bytes arrive, the parser ends and gives only entries a tone output can play.
TEST(ParseMusicTest, RandomBytesGiveFiniteEntries) {
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(12345);
  const std::string alphabet = "ABCDEFGPOLTMNabcdefgpoltmn#+-.0123456789 ,;\t\n\x80\xff";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 64, ' ');
    for (char& c : text) {
      // Odd rounds draw from all byte values; even rounds draw mostly characters of the format, so
      // that real commands with numbers and dots come up often.
      c = round % 2 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    MusicPlayerState state;
    for (const auto& e : ParseMusic(text, state)) {
      ASSERT_TRUE(std::isfinite(e.frequency_hz) && e.frequency_hz >= 0) << text;
      // The longest plain note is a whole one at tempo 32, 240 / 32 = 7.5 seconds. Dots add less
      // than that again, however many there are, so 15 seconds is the bound.
      ASSERT_TRUE(Duration(e) > 0 && Duration(e) <= 240.0 / 32 * 2) << text;
    }
    EXPECT_TRUE(state.octave >= 0 && state.octave <= 6);
    EXPECT_TRUE(state.default_length >= 1 && state.default_length <= 64);
    EXPECT_TRUE(state.tempo >= 32 && state.tempo <= 255);
  }
}

}  // namespace
}  // namespace volandra
