/*
 * Stands in for keyboard and sound with queues in memory. Tones move from pending to sounded,
 * oldest first, so All gives them in the order they were added.
 */
#include "harness/scripted_machine.h"

#include "platform/input_gone.h"

namespace volandra {

void VirtualSoundQueue::Add(const ToneEntry& entry) {
  if (pending_.size() >= kCapacity) {
    sounded_.push_back(pending_.front());
    pending_.pop_front();
  }
  pending_.push_back(entry);
}

void VirtualSoundQueue::WaitUntilPlayed() {
  sounded_.insert(sounded_.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

std::vector<ToneEntry> VirtualSoundQueue::All() const {
  std::vector<ToneEntry> all = sounded_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  return all;
}

std::string ScriptedTerminal::ReadKey(int timeout_ms) {
  if (!typed_ahead_.empty()) {
    std::string key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
  }
  // A timed read gets no scripted key; only a negative timeout takes one, or throws InputGone when
  // the script is empty.
  if (timeout_ms >= 0) return "";
  if (script_.empty()) throw InputGone();
  sound_.FinishAll();
  std::string key = script_.front();
  script_.pop_front();
  return key;
}

ScriptedMachine::ScriptedMachine(std::uint64_t seed)
    : machine{terminal, clock, sound, seed} {}

}  // namespace volandra
