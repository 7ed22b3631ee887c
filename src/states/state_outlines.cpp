/*
 * Unpacks the stored outline points once and hands out views into them, one per ring of a state.
 */
#include "states/state_outlines.h"

#include <cstddef>
#include <cstdint>

namespace volandra {
namespace {

std::vector<MapPoint> DecodedPoints() {
  std::vector<MapPoint> points;
  points.reserve(kOutlinePointCount);
  std::size_t at = 0;
  const auto next = [&at] {
    std::uint32_t n = 0;
    // Seven bits per byte, lowest first, and a byte below 128 ends the number: 130, 1 gives 2 +
    // 128 = 130.
    for (int shift = 0;; shift += 7) {
      const std::uint32_t byte = kOutlineEncodedPoints[at++];
      n |= (byte & 127) << shift;
      if (byte < 128) return n;
    }
  };
  const auto signed_step = [](std::uint32_t n) {
    // Even numbers are steps up and odd ones steps down: 0, 1, 2, 3 mean 0, -1, 1, -2.
    return static_cast<std::int16_t>(n % 2 == 0 ? n / 2 : -static_cast<int>((n + 1) / 2));
  };
  while (at < kOutlineEncodedPoints.size()) {
    const std::uint32_t first = next();
    // The lowest bit tells a copied run from a single new point. 7 then 5 copies 3 points,
    // starting 2 before the end and walking backwards.
    if (first % 2 == 1) {
      // A run an earlier ring has: its length, then how far back it starts and its direction.
      const std::uint32_t back = next();
      std::size_t from = points.size() - back / 2;
      for (std::uint32_t k = 0; k < first / 2; ++k) {
        const MapPoint p = points[from];
        points.push_back(p);
        from = back % 2 == 1 ? from - 1 : from + 1;
      }
    } else {
      // New points are stored as steps from the point before, even across rings; the first one
      // counts from 0, 0.
      const MapPoint last = points.empty() ? MapPoint{0, 0} : points.back();
      const std::int16_t x = static_cast<std::int16_t>(last.x + signed_step(first / 2));
      const std::int16_t y = static_cast<std::int16_t>(last.y + signed_step(next()));
      points.push_back({x, y});
    }
  }
  return points;
}

}  // namespace

std::span<const MapPoint> OutlinePoints() {
  static const std::vector<MapPoint> points = DecodedPoints();
  return points;
}

std::vector<std::span<const MapPoint>> StateRings(int state) {
  std::vector<std::span<const MapPoint>> rings;
  // Each table holds starts only, so an end is read from the next entry, and the last state and
  // ring need one entry after them.
  for (std::size_t r = kOutlineStateRings[static_cast<std::size_t>(state - 1)];
       r < kOutlineStateRings[static_cast<std::size_t>(state)]; ++r) {
    rings.push_back(OutlinePoints().subspan(kOutlineRingStarts[r],
                                            kOutlineRingStarts[r + 1] - kOutlineRingStarts[r]));
  }
  return rings;
}

}  // namespace volandra
