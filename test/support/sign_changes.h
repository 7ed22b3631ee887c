#pragma once
// Counting the half waves of a recorded square wave.

#include <cstdint>
#include <vector>

namespace volandra {

// Sign changes from one non-zero sample to the next.
inline int SignChanges(const std::vector<std::int16_t>& samples) {
  int changes = 0;
  int last_sign = 0;
  for (const std::int16_t s : samples) {
    const int sign = (s > 0) - (s < 0);
    if (sign != 0 && last_sign != 0 && sign != last_sign) ++changes;
    if (sign != 0) last_sign = sign;
  }
  return changes;
}

}  // namespace volandra
