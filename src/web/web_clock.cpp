#include "web/web_clock.h"

#include <emscripten.h>

#include <cmath>

#include "web/browser.h"

namespace volandra {
namespace {

// Sleeps until the page's clock (emscripten_get_now, in milliseconds) reaches `deadline_ms`.
void SleepUntil(double deadline_ms) {
  // A key wakes the wait early; it stays queued for the next read.
  for (double left = deadline_ms - emscripten_get_now(); left > 0;
       left = deadline_ms - emscripten_get_now()) {
    volandra_wait(static_cast<int>(std::ceil(left)));
  }
}

}  // namespace

void WebClock::Pause(double seconds) {
  SleepUntil(emscripten_get_now() + seconds * 1000.0);
}

double WebClock::SecondsSinceMidnight() {
  return volandra_seconds_since_midnight();
}

}  // namespace volandra
