/*
 * Schedules tones on the page's sound clock and keeps each one's end time, from which it works out
 * how many are still queued. Add waits for room where TryAdd gives up, and both place the new tone
 * after the last one. With the sound off the queue empties and waits end.
 */
#include "web/web_sound_queue.h"

#include <algorithm>
#include <cmath>

#include "web/browser.h"

namespace volandra {

void WebSoundQueue::Add(const ToneEntry& entry) {
  while (Queued() >= kCapacity) WaitUntil(scheduled_.front().end);
  Schedule(entry);
}

bool WebSoundQueue::TryAdd(const ToneEntry& entry) {
  if (Queued() >= kCapacity) return false;
  Schedule(entry);
  return true;
}

// Queued() must run first: it drops the ended entries, and a count above 1 makes begin() + 1
// valid.
bool WebSoundQueue::Waiting(const ToneEntry& entry) const {
  // The front entry is sounding.
  return Queued() > 1 && std::find_if(scheduled_.begin() + 1, scheduled_.end(),
                                      [&entry](const Scheduled& s) { return s.entry == entry; }) !=
                             scheduled_.end();
}

void WebSoundQueue::Schedule(const ToneEntry& entry) {
  // As with the terminal's silent output, nobody waits for tones nobody hears.
  if (!volandra_sound_on()) return;
  const double now = volandra_sound_now();
  // If the last tone ended at 5.0 and it is now 5.2, this one starts at 5.2, not in the past.
  const double start = scheduled_.empty() ? now : std::max(now, scheduled_.back().end);
  if (entry.frequency_hz > 0 && entry.sound_seconds > 0) {
    volandra_play_tone(entry.frequency_hz, start, entry.sound_seconds);
  }
  // The end includes the silence, so a rest takes its time though nothing is played.
  scheduled_.push_back({start + entry.sound_seconds + entry.silent_seconds, entry});
}

std::size_t WebSoundQueue::Queued() const {
  if (!volandra_sound_on()) {
    // Silenced on the page: what was queued is cut short with the sound.
    scheduled_.clear();
    return 0;
  }
  const double now = volandra_sound_now();
  auto ended = scheduled_.begin();
  while (ended != scheduled_.end() && ended->end <= now) ++ended;
  scheduled_.erase(scheduled_.begin(), ended);
  return scheduled_.size();
}

void WebSoundQueue::WaitUntilPlayed() {
  if (!scheduled_.empty()) WaitUntil(scheduled_.back().end);
  scheduled_.clear();
}

void WebSoundQueue::WaitUntil(double seconds) {
  // A key can end the wait early, so the time left is worked out anew on each pass.
  for (double left = seconds - volandra_sound_now(); left > 0 && volandra_sound_on();
       left = seconds - volandra_sound_now()) {
    volandra_wait(static_cast<int>(std::ceil(left * 1000.0)));
  }
}

}  // namespace volandra
