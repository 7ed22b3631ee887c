/*
 * Turns the outlines of the fifty states into a grid of dots holding state numbers, and from that
 * into a coarser grid of character cells. One placement is fitted to all outlines, each state is
 * filled into the dots, and the cells are then chosen from the finished dots. The neighbour search
 * reads the dots, not the cells, so the choice of cells does not affect it. State numbers run from
 * 1 to 50, and 0 stands for no state.
 */
#include "states/map_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "machine/small_sort.h"
#include "states/state_outlines.h"

namespace volandra {
namespace {

// Where the map's points land on the dot grid: all of the outlines, centred, at one scale.
struct Placement {
  double scale = 1;  // dots per point unit
  double left = 0;   // the point unit at dot column 0
  double top = 0;

  double Column(double x) const { return (x - left) * scale; }
  double Row(double y) const { return (y - top) * scale; }
};

// The smaller ratio wins, so the map fits both ways undistorted, and the spare room is halved
// between the two sides. For example, outlines of 200 by 100 units on a grid of 100 by 80 dots get
// scale 0.5; the grid then spans 160 units in height, and top lies 30 units above min_y.
Placement FitToGrid() {
  int min_x = std::numeric_limits<int>::max(), min_y = min_x;
  int max_x = std::numeric_limits<int>::min(), max_y = max_x;
  for (const MapPoint& p : OutlinePoints()) {
    min_x = std::min<int>(min_x, p.x);
    max_x = std::max<int>(max_x, p.x);
    min_y = std::min<int>(min_y, p.y);
    max_y = std::max<int>(max_y, p.y);
  }
  Placement placement;
  placement.scale = std::min(static_cast<double>(kMapDotColumns) / (max_x - min_x),
                             static_cast<double>(kMapDotRows) / (max_y - min_y));
  placement.left = min_x - (kMapDotColumns / placement.scale - (max_x - min_x)) / 2;
  placement.top = min_y - (kMapDotRows / placement.scale - (max_y - min_y)) / 2;
  return placement;
}

// Even-odd scanline fill of one state's rings at the dots' centres.
void FillState(MapRaster& raster, const Placement& placement, int state) {
  // Crossings of all the state's rings are gathered per row before anything is filled, so that a
  // ring inside another cuts a hole.
  std::array<std::vector<double>, kMapDotRows> crossings;
  for (const std::span<const MapPoint> ring : StateRings(state)) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const MapPoint& a = ring[i];
      const MapPoint& b = ring[(i + 1) % ring.size()];
      const double ya = placement.Row(a.y), yb = placement.Row(b.y);
      // A level edge would divide by zero below, and the edges next to it already give the
      // crossings.
      if (ya == yb) continue;
      const double xa = placement.Column(a.x), xb = placement.Column(b.x);
      // Rows whose centre lies in [min, max) of the edge.
      const int first = std::max(0, static_cast<int>(std::ceil(std::min(ya, yb) - 0.5)));
      // The half-open range counts a corner shared by two edges only once where the outline passes
      // through it, which keeps the crossings paired. An edge from 1.5 to 3.5 takes rows 1 and 2;
      // the centre at 3.5 is left to the next edge.
      const int last =
          std::min(kMapDotRows - 1, static_cast<int>(std::ceil(std::max(ya, yb) - 0.5)) - 1);
      for (int row = first; row <= last; ++row) {
        const double y = row + 0.5;
        crossings[static_cast<std::size_t>(row)].push_back(xa + (y - ya) * (xb - xa) / (yb - ya));
      }
    }
  }
  for (int row = 0; row < kMapDotRows; ++row) {
    std::vector<double>& xs = crossings[static_cast<std::size_t>(row)];
    SmallSort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int from = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
      // Half-open again: a span from 2.2 to 5.5 fills columns 2 to 4, and the dot centred on 5.5
      // goes to whatever begins there.
      const int to = std::min(kMapDotColumns - 1, static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1);
      for (int column = from; column <= to; ++column) {
        raster.dots[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
            static_cast<std::uint8_t>(state);
      }
    }
  }
}

void ChooseCells(MapRaster& raster, const Placement& placement) {
  std::array<bool, 51> shown{};
  for (int row = 0; row < kMapCellRows; ++row) {
    for (int column = 0; column < kMapCellColumns; ++column) {
      std::array<int, 51> count{};
      for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          ++count[raster.dots[static_cast<std::size_t>(row * 4 + dy)]
                             [static_cast<std::size_t>(column * 2 + dx)]];
        }
      }
      // Empty dots have no vote, so a single dot of a state claims a cell whose other seven are
      // empty. On a tie max_element returns the first, the lowest state number.
      count[0] = 0;
      const auto most = std::max_element(count.begin(), count.end());
      const int state = *most == 0 ? 0 : static_cast<int>(most - count.begin());
      raster.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          static_cast<std::uint8_t>(state);
      shown[static_cast<std::size_t>(state)] = true;
    }
  }
  // A state that won no cell takes one over, whatever the count put there; its dots stay as they
  // are.
  for (int state = 1; state <= 50; ++state) {
    if (shown[static_cast<std::size_t>(state)]) continue;
    // The middle of its largest ring (the first).
    double x = 0, y = 0;
    const std::span<const MapPoint> ring = StateRings(state).front();
    for (const MapPoint& p : ring) {
      x += p.x;
      y += p.y;
    }
    const auto n = static_cast<double>(ring.size());
    // The mean of the ring's corners is turned into dots and then into cells of 4 by 2 dots: dot
    // row 30, column 45 gives cell row 7, column 22.
    const int row = std::clamp(static_cast<int>(placement.Row(y / n) / 4), 0, kMapCellRows - 1);
    const int column =
        std::clamp(static_cast<int>(placement.Column(x / n) / 2), 0, kMapCellColumns - 1);
    raster.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
        static_cast<std::uint8_t>(state);
  }
}

}  // namespace

MapRaster RasteriseStates() {
  MapRaster raster;
  const Placement placement = FitToGrid();
  for (int state = 1; state <= 50; ++state) FillState(raster, placement, state);
  ChooseCells(raster, placement);
  return raster;
}

std::vector<std::array<int, 2>> NeighbouringStates(const MapRaster& raster) {
  // A table rather than a set of pairs: far less code in the browser.
  std::array<std::array<bool, 51>, 51> touching{};
  // Storing the lower number first makes both orders of a pair the same entry.
  auto consider = [&touching](int a, int b) {
    if (a != 0 && b != 0 && a != b) {
      touching[static_cast<std::size_t>(std::min(a, b))][static_cast<std::size_t>(std::max(a, b))] =
          true;
    }
  };
  for (std::size_t row = 0; row < kMapDotRows; ++row) {
    for (std::size_t column = 0; column < kMapDotColumns; ++column) {
      const int state = raster.dots[row][column];
      // Looking right and down meets each pair of adjoining dots once. Dots that touch only at a
      // corner do not count.
      if (column + 1 < kMapDotColumns) consider(state, raster.dots[row][column + 1]);
      if (row + 1 < kMapDotRows) consider(state, raster.dots[row + 1][column]);
    }
  }
  std::vector<std::array<int, 2>> pairs;
  for (int a = 1; a <= 50; ++a) {
    for (int b = a + 1; b <= 50; ++b) {
      if (touching[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]) {
        pairs.push_back({a, b});
      }
    }
  }
  return pairs;
}

}  // namespace volandra
