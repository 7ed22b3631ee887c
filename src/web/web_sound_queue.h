#pragma once
// The tone generator in the page: each entry is scheduled as a Web Audio square wave right after
// the one before; the queue counts entries from the sound clock, so no player thread is needed.
// While the page's sound is off, entries take no time, as on the terminal's silent output.

#include <cstddef>
#include <vector>

#include "machine/sound.h"

namespace volandra {

class WebSoundQueue : public SoundQueue {
 public:
  void Add(const ToneEntry& entry) override;
  bool TryAdd(const ToneEntry& entry) override;
  bool Waiting(const ToneEntry& entry) const override;
  std::size_t Queued() const override;
  void WaitUntilPlayed() override;

 private:
  // Sleeps until the sound clock reaches `seconds`.
  static void WaitUntil(double seconds);
  // Schedules the entry after the last one; there is room for it.
  void Schedule(const ToneEntry& entry);

  struct Scheduled {
    double end;  // on the sound clock
    ToneEntry entry;
  };
  // Oldest first; at most kCapacity, so a vector (far less code than a deque in the .wasm).
  mutable std::vector<Scheduled> scheduled_;
};

}  // namespace volandra
