#pragma once
// The program's one random generator.

#include <cstdint>
#include <random>

namespace volandra {

class Random {
 public:
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1).
  double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  // From 1 to n: the integer part of n times a draw, plus 1.
  int Draw(int n) { return static_cast<int>(n * Next()) + 1; }

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace volandra
