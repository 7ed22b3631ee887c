#include "host/stop_signal.h"

#include <algorithm>

namespace volandra {

void StopSignal::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopped_changed_.notify_all();
}

bool StopSignal::Stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

void StopSignal::WaitUntil(TimePoint deadline) {
  std::unique_lock lock(mutex_);
  stopped_changed_.wait_until(lock, deadline, [this] { return stopped_; });
}

StopSignal::TimePoint After(StopSignal::TimePoint start, double seconds) {
  // A day is far beyond any entry and keeps the conversion in range.
  const double bounded = seconds > 0 ? std::min(seconds, 86400.0) : 0.0;
  return start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(bounded));
}

}  // namespace volandra
