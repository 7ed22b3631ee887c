#pragma once
// The page's clock: pauses sleep (through Asyncify) while the page runs on.

#include "machine/clock.h"

namespace volandra {

class WebClock : public Clock {
 public:
  void Pause(double seconds) override;
  double SecondsSinceMidnight() override;
};

}  // namespace volandra
