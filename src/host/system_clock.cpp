/*
 * Sleeps on the calling thread and derives the local time of day, with its fraction of a second,
 * from one reading of the system clock.
 */
#include "host/system_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace volandra {
namespace {

class SystemClock : public Clock {
 public:
  void Pause(double seconds) override {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  double SecondsSinceMidnight() override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm holds whole seconds only, so the rest is added back: 17:51:19.25 gives 61200 + 3060
    // + 19 + 0.25 = 64279.25.
    const double fraction =
        std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  }
};

}  // namespace

std::unique_ptr<Clock> MakeSystemClock() {
  return std::make_unique<SystemClock>();
}

}  // namespace volandra
