#pragma once
// Tunes, tones and the beep, all through the machine's one sound queue.

#include <string_view>

#include "console/console.h"

namespace volandra {

// Plays a music string; the caller has found MusicOn true. In foreground mode it returns when the
// queue has played out, in background mode once the last note is queued.
void PlayMusic(Console& console, std::string_view text);
// One tone of ticks / 18.2 seconds, with no silent part; never waits: dropped when the queue is
// full.
void PlayTone(Console& console, double frequency_hz, double ticks);
// 800 Hz for a quarter of a second; never waits: dropped when the queue is full or a beep is still
// waiting to sound.
void Beep(Console& console);
// Shows the screen, then pauses: the program waits, so the terminal is brought up to date first.
void Pause(Console& console, double seconds);

}  // namespace volandra
