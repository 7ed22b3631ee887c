/*
 * Callers append to a mutex-guarded deque, and one player thread plays the front entry with the
 * mutex released, then removes it. Callers waiting for room or for an empty queue share one
 * condition; the player waits on the other. Once stopping_ is set, waits end and nothing more is
 * queued.
 */
#include "host/sound_queue.h"

#include <algorithm>
#include <utility>

namespace volandra {

// player_ is declared last, so the mutex, conditions and deque exist before its thread uses them.
ThreadedSoundQueue::ThreadedSoundQueue(std::unique_ptr<ToneOutput> output)
    : output_(std::move(output)), player_([this] { PlayUntilStopped(); }) {}

ThreadedSoundQueue::~ThreadedSoundQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    entries_.clear();
  }
  output_->Interrupt();
  entry_added_.notify_all();
  entry_finished_.notify_all();
  player_.join();
}

void ThreadedSoundQueue::Add(const ToneEntry& entry) {
  std::unique_lock lock(mutex_);
  entry_finished_.wait(lock, [this] { return stopping_ || entries_.size() < kCapacity; });
  if (stopping_) return;
  entries_.push_back(entry);
  entry_added_.notify_one();
}

bool ThreadedSoundQueue::TryAdd(const ToneEntry& entry) {
  std::lock_guard lock(mutex_);
  if (stopping_ || entries_.size() >= kCapacity) return false;
  entries_.push_back(entry);
  entry_added_.notify_one();
  return true;
}

bool ThreadedSoundQueue::Waiting(const ToneEntry& entry) const {
  std::lock_guard lock(mutex_);
  // The front entry is sounding, or about to.
  return entries_.size() > 1 &&
         std::find(entries_.begin() + 1, entries_.end(), entry) != entries_.end();
}

std::size_t ThreadedSoundQueue::Queued() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void ThreadedSoundQueue::WaitUntilPlayed() {
  std::unique_lock lock(mutex_);
  entry_finished_.wait(lock, [this] { return stopping_ || entries_.empty(); });
}

void ThreadedSoundQueue::PlayUntilStopped() {
  std::unique_lock lock(mutex_);
  for (;;) {
    entry_added_.wait(lock, [this] { return stopping_ || !entries_.empty(); });
    if (stopping_) return;
    // A copy, because the destructor may clear the deque while Play runs unlocked.
    const ToneEntry entry = entries_.front();
    lock.unlock();
    output_->Play(entry);
    lock.lock();
    // Checked before the pop: the destructor has emptied the deque by now, and pop_front needs an
    // entry.
    if (stopping_) return;
    entries_.pop_front();
    entry_finished_.notify_all();
  }
}

}  // namespace volandra
