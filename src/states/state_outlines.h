#pragma once
// The fifty states' outlines on the map of 975 x 610 units (Albers USA, Alaska and Hawaii as
// insets at the bottom left; y grows downwards), simplified for the terminal's map: rings of
// points, filled even-odd. Neighbours share their border points exactly. The data is generated
// (state_outlines_data.cpp); the browser edition draws its page's map from it too.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace volandra {

inline constexpr int kMapWidth = 975;
inline constexpr int kMapHeight = 610;

// In units of 1/kMapUnitsPerPoint of the map's.
struct MapPoint {
  std::int16_t x;
  std::int16_t y;
};

extern const int kMapUnitsPerPoint;
// The points as stored, in less than half the bytes of the numbers (the .wasm carries them).
extern const std::size_t kOutlinePointCount;
extern const std::span<const std::uint8_t> kOutlineEncodedPoints;
extern const std::span<const std::uint16_t> kOutlineRingStarts;
extern const std::span<const std::uint16_t> kOutlineStateRings;

// All the rings' points, decoded on the first call.
std::span<const MapPoint> OutlinePoints();

// The rings of state 1 to 50 (without the closing point).
std::vector<std::span<const MapPoint>> StateRings(int state);

}  // namespace volandra
