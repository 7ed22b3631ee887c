/*
 * Checks when playing music or a tone holds the program up and what reaches the sound queue. All
 * counts each entry that was accepted, Sounded those already played out and Queued those still
 * waiting, so an entry in Sounded means that a call had to wait. Tunes are strings of commands
 * whose settings last from one PlayMusic call to the next.
 */
#include "console/sound_operations.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace volandra {
namespace {

TEST(SoundOperationsTest, ABackgroundTuneWaitsOnlyForRoomInTheQueue) {
  // A rest takes a place like a note, and the queue has 32: of 33 entries one must sound before
  // the last fits, of 48 sixteen, and 32 go in without any wait.
  const struct {
    int notes;
    int rests;
    std::size_t sounded;
  } cases[] = {{30, 3, 1}, {40, 8, 16}, {32, 0, 0}};
  for (const auto& c : cases) {
    Harness h;
    Program& p = h.program();
    PlayMusic(p.console, "MB");
    std::string tune = "T120 O2";
    for (int i = 0; i < c.notes; ++i) tune += "C";
    for (int i = 0; i < c.rests; ++i) tune += "P8";
    PlayMusic(p.console, tune);
    EXPECT_EQ(h.machine().sound.Sounded().size(), c.sounded) << c.notes + c.rests;
    EXPECT_EQ(h.machine().sound.All().size(), static_cast<std::size_t>(c.notes + c.rests));
  }
}

// Without "MB" the call returns only when its last note has sounded.
TEST(SoundOperationsTest, ForegroundMusicWaitsUntilThePlayIsOver) {
  Harness h;
  PlayMusic(h.console(), "T120 O2 CDE");
  EXPECT_EQ(h.machine().sound.Sounded().size(), 3u);
  EXPECT_EQ(h.machine().sound.Queued(), 0u);
}

TEST(SoundOperationsTest, TonesAndBeep) {
  Harness h;
  PlayMusic(h.console(), "MB");
  PlayTone(h.console(), 200, 5);
  Beep(h.console());
  const auto sounds = h.machine().sound.All();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_DOUBLE_EQ(sounds[0].frequency_hz, 200);
  // The length of a tone is given in ticks of 1/18.2 second, so 5 is about 0.27 s.
  EXPECT_DOUBLE_EQ(sounds[0].sound_seconds, 5 / 18.2);
  EXPECT_DOUBLE_EQ(sounds[0].silent_seconds, 0);
  EXPECT_EQ(sounds[1], (ToneEntry{800, 0.25, 0}));
  EXPECT_EQ(h.machine().sound.Sounded().size(), 0u);
}

TEST(SoundOperationsTest, BeepsAndTonesNeverWaitButATuneStillDoes) {
  Harness h;
  VirtualSoundQueue& sound = h.machine().sound;
  // Keys typed faster than beeps sound: one beep sounds, one waits, the rest are dropped.
  for (int i = 0; i < 100; ++i) Beep(h.console());
  EXPECT_EQ(sound.All().size(), 2u);
  // A full queue drops tones and beeps instead of waiting (an entry finishing would show here).
  PlayMusic(h.console(), "MB");
  // The two beeps already there leave 30 places, so the last ten of the 40 tones are dropped.
  for (int i = 0; i < 40; ++i) PlayTone(h.console(), 300, 1);
  EXPECT_EQ(sound.Queued(), SoundQueue::kCapacity);
  EXPECT_EQ(sound.Sounded().size(), 0u);
  Beep(h.console());
  EXPECT_EQ(sound.All().size(), SoundQueue::kCapacity);
  // A tune is not dropped: its note waits until the first beep has sounded, then enters last.
  PlayMusic(h.console(), "C");
  EXPECT_EQ(sound.Sounded().size(), 1u) << "the note waited for room";
  EXPECT_NE(sound.All().back().frequency_hz, 300);
}

TEST(SoundOperationsTest, PlayerStatePersistsFromStringToString) {
  Harness h;
  Program& p = h.program();
  PlayMusic(p.console, "MB T100");
  // Small letters and blanks between a command and its number are accepted, and the octave, tempo
  // and background mode hold for later strings.
  PlayMusic(p.console, "t250 o2 c");
  PlayMusic(p.console, "L 32");
  PlayMusic(p.console, "T 120 O 2 C");
  const auto sounds = h.machine().sound.All();
  ASSERT_EQ(sounds.size(), 2u);
  // A quarter note at 250: 0.24 s; a thirty-second at 120: 0.0625 s.
  EXPECT_NEAR(sounds[0].sound_seconds + sounds[0].silent_seconds, 0.24, 1e-9);
  EXPECT_NEAR(sounds[1].sound_seconds + sounds[1].silent_seconds, 0.0625, 1e-9);
  EXPECT_NEAR(sounds[1].frequency_hz, 264, 1e-9);
}

}  // namespace
}  // namespace volandra
