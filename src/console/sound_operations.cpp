#include "console/sound_operations.h"

#include "machine/music.h"

namespace volandra {
namespace {

constexpr double kTicksPerSecond = 18.2;

// A full queue makes the program wait, so the screen is shown before the entry is added.
void Enqueue(Console& console, const ToneEntry& entry) {
  SoundQueue& queue = console.machine.sound;
  if (queue.Queued() >= SoundQueue::kCapacity) {
    console.machine.terminal.Present(console.screen, Presenting::kPause);
  }
  queue.Add(entry);
}

}  // namespace

void PlayMusic(Console& console, std::string_view text) {
  for (const ToneEntry& entry : ParseMusic(text, console.player)) Enqueue(console, entry);
  if (!console.player.background) {
    console.machine.terminal.Present(console.screen, Presenting::kPause);
    console.machine.sound.WaitUntilPlayed();
  }
}

// Tones and beeps are feedback: they never hold up the program, or keys typed fast (a paste) would
// each wait for a beep. They are dropped when the queue is full.
void PlayTone(Console& console, double frequency_hz, double ticks) {
  console.machine.sound.TryAdd(ToneEntry{frequency_hz, ticks / kTicksPerSecond, 0});
}

// A beep that still waits its turn stands for this one too.
void Beep(Console& console) {
  static constexpr ToneEntry kBeep{800, 0.25, 0};
  SoundQueue& queue = console.machine.sound;
  if (!queue.Waiting(kBeep)) queue.TryAdd(kBeep);
}

void Pause(Console& console, double seconds) {
  console.machine.terminal.Present(console.screen, Presenting::kPause);
  console.machine.clock.Pause(seconds);
}

}  // namespace volandra
