#pragma once
// The states' outlines laid on the terminal map's grid of braille dots: 160 x 96 dots, 2 x 4 to
// a cell of rows 1 to 24. Dots are square on a terminal whose cells are twice as high as wide,
// so the map keeps its shape.

#include <array>
#include <cstdint>
#include <vector>

namespace volandra {

inline constexpr int kMapCellRows = 24;
inline constexpr int kMapCellColumns = 80;
inline constexpr int kMapDotRows = kMapCellRows * 4;
inline constexpr int kMapDotColumns = kMapCellColumns * 2;

struct MapRaster {
  // The state (1 to 50) whose outline holds each dot's centre; 0 for none.
  std::array<std::array<std::uint8_t, kMapDotColumns>, kMapDotRows> dots{};
  // Each cell's state: the one with most of its dots; a state too small to win a cell of its own
  // takes the cell where its outline starts, so that every state shows. 0 for the sea.
  std::array<std::array<std::uint8_t, kMapCellColumns>, kMapCellRows> cells{};
};

MapRaster RasteriseStates();

// The states that share a border on the dot grid, as pairs (lower number first).
std::vector<std::array<int, 2>> NeighbouringStates(const MapRaster& raster);

}  // namespace volandra
