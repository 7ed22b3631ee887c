#include "console/sound_operations.h"

#include "machine/music.h"

namespace volandra {
namespace {

constexpr double kTicksPerSecond = 18.2;

// A full queue makes the program wait, so the screen is shown before the entry is added.
void Enqueue(Program& program, const ToneEntry& entry) {
  SoundQueue& queue = program.machine.sound;
  if (queue.Queued() >= SoundQueue::kCapacity) program.machine.terminal.Present(program.screen);
  queue.Add(entry);
}

}  // namespace

void PlayMusic(Program& program, std::string_view text) {
  for (const ToneEntry& entry : ParseMusic(text, program.shell.Player)) Enqueue(program, entry);
  if (!program.shell.Player.background) {
    program.machine.terminal.Present(program.screen);
    program.machine.sound.WaitUntilPlayed();
  }
}

void PlayTone(Program& program, double frequency_hz, double ticks) {
  Enqueue(program, ToneEntry{frequency_hz, ticks / kTicksPerSecond, 0});
}

void Beep(Program& program) {
  Enqueue(program, ToneEntry{800, 0.25, 0});
}

void Pause(Program& program, double seconds) {
  program.machine.terminal.Present(program.screen);
  program.machine.clock.Pause(seconds);
}

}  // namespace volandra
