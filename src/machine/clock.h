#pragma once
// Time as the program needs it: timed pauses and the time of day for the random seed.

namespace volandra {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Pause(double seconds) = 0;
  virtual double SecondsSinceMidnight() = 0;
};

}  // namespace volandra
