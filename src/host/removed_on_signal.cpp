#include "host/removed_on_signal.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace volandra {
namespace {

enum SlotState : int { kFree, kFilling, kMarked, kTaken };

// Static storage only: a signal handler reaches nothing else. A slot is written while kFilling,
// read by a handler only once kMarked, and a handler that has taken it keeps it.
struct Slot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX] = {};
};
Slot slots[RemovedOnSignal::kMostFiles];

static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

RemovedOnSignal::RemovedOnSignal(const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.size() >= PATH_MAX) return;
  for (int i = 0; i < kMostFiles; ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].path, text.c_str(), text.size() + 1);
    slots[i].state.store(kMarked, std::memory_order_release);
    slot_ = i;
    return;
  }
}

void RemovedOnSignal::Release() {
  if (slot_ < 0) return;
  int expected = kMarked;
  // A handler that has taken the slot is ending the process: leave it to it.
  slots[slot_].state.compare_exchange_strong(expected, kFree);
  slot_ = -1;
}

void RemoveMarkedFiles() {
  for (Slot& slot : slots) {
    int expected = kMarked;
    if (slot.state.compare_exchange_strong(expected, kTaken, std::memory_order_acquire)) {
      unlink(slot.path);
    }
  }
}

}  // namespace volandra
