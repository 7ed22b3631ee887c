#include "states/state_outlines.h"

namespace volandra {

std::vector<std::span<const MapPoint>> StateRings(int state) {
  std::vector<std::span<const MapPoint>> rings;
  for (std::size_t r = kOutlineStateRings[static_cast<std::size_t>(state - 1)];
       r < kOutlineStateRings[static_cast<std::size_t>(state)]; ++r) {
    rings.push_back(kOutlinePoints.subspan(kOutlineRingStarts[r],
                                           kOutlineRingStarts[r + 1] - kOutlineRingStarts[r]));
  }
  return rings;
}

}  // namespace volandra
