#pragma once
// The tone generator in the page: each entry is scheduled as a Web Audio square wave right after
// the one before; the queue counts entries from the sound clock, so no player thread is needed.

#include <cstddef>
#include <deque>

#include "machine/sound.h"

namespace volandra {

class WebSoundQueue : public SoundQueue {
 public:
  void Add(const ToneEntry& entry) override;
  std::size_t Queued() const override;
  void WaitUntilPlayed() override;

 private:
  // Sleeps until the sound clock reaches `seconds`.
  static void WaitUntil(double seconds);
  // When each queued entry ends, on the sound clock, oldest first.
  mutable std::deque<double> ends_;
};

}  // namespace volandra
