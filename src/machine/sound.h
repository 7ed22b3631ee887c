#pragma once
// The tone generator of the emulated PC: one queue of at most 32 entries, played one after the
// other while the program goes on.

#include <cstddef>

namespace volandra {

// A frequency of 0 is a rest. An entry sounds for sound_seconds, then is silent for silent_seconds.
struct ToneEntry {
  double frequency_hz = 0;
  double sound_seconds = 0;
  double silent_seconds = 0;
  bool operator==(const ToneEntry&) const = default;
};

class SoundQueue {
 public:
  static constexpr std::size_t kCapacity = 32;
  virtual ~SoundQueue() = default;
  // Adds one entry; waits while kCapacity entries are queued.
  virtual void Add(const ToneEntry& entry) = 0;
  // Adds one entry unless kCapacity entries are queued; never waits. False when it was dropped.
  virtual bool TryAdd(const ToneEntry& entry) = 0;
  // Whether an entry equal to this one is queued and has not started to sound.
  virtual bool Waiting(const ToneEntry& entry) const = 0;
  // Entries queued and not yet finished (the one sounding counts).
  virtual std::size_t Queued() const = 0;
  // Waits until every queued entry has finished.
  virtual void WaitUntilPlayed() = 0;
};

// Where the player sends each entry; Play returns when the entry's whole time has passed.
class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  virtual void Play(const ToneEntry& entry) = 0;
  // Called from another thread when the player stops: the entry playing, and any later one, may
  // end at once. Outputs that cannot be cut short simply finish the entry.
  virtual void Interrupt() {}
};

}  // namespace volandra
