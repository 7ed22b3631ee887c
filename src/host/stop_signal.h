#pragma once
// A pause that another thread can cut short, for tone outputs that keep time by waiting.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace volandra {

class StopSignal {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // Ends every wait, now and later.
  void Stop();
  bool Stopped() const;
  // Waits until the time given or until Stop, whichever comes first.
  void WaitUntil(TimePoint deadline);

 private:
  mutable std::mutex mutex_;
  std::condition_variable stopped_changed_;
  bool stopped_ = false;
};

// The time point `seconds` after `start`; negative or NaN seconds count as none.
StopSignal::TimePoint After(StopSignal::TimePoint start, double seconds);

}  // namespace volandra
