#pragma once
// The sound queue of the real machine: a player thread takes the entries one after the other and
// plays them through a tone output while the program goes on.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "machine/sound.h"

namespace volandra {

class ThreadedSoundQueue : public SoundQueue {
 public:
  explicit ThreadedSoundQueue(std::unique_ptr<ToneOutput> output);
  // Stops the player; entries not yet played are dropped.
  ~ThreadedSoundQueue() override;
  ThreadedSoundQueue(const ThreadedSoundQueue&) = delete;
  ThreadedSoundQueue& operator=(const ThreadedSoundQueue&) = delete;

  void Add(const ToneEntry& entry) override;
  bool TryAdd(const ToneEntry& entry) override;
  bool Waiting(const ToneEntry& entry) const override;
  std::size_t Queued() const override;
  void WaitUntilPlayed() override;

 private:
  void PlayUntilStopped();

  std::unique_ptr<ToneOutput> output_;
  mutable std::mutex mutex_;
  std::condition_variable entry_added_;
  std::condition_variable entry_finished_;
  // The front entry is the one sounding; it leaves the queue when it has finished.
  std::deque<ToneEntry> entries_;
  bool stopping_ = false;
  std::thread player_;
};

}  // namespace volandra
