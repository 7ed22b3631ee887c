#include "states/state_map.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "console/key_input.h"
#include "states/built_in_data.h"
#include "states/map_raster.h"

namespace volandra {
namespace {

// Dot colours of the states on the blue sea, all bright enough for a label in the state's own
// colour to read on the sea: a label then needs no colour change of its own.
constexpr std::array<int, 6> kStateColours = {10, 14, 11, 13, 7, 12};
constexpr std::uint8_t kReviewedColour = MakeAttribute(15, 4, false);
constexpr std::uint8_t kMonoState = MakeAttribute(7, 0, false);
constexpr std::uint8_t kMonoLabel = MakeAttribute(15, 0, false);
constexpr std::uint8_t kMonoReviewed = MakeAttribute(0, 7, false);
constexpr int kPointerGlyph = 17;  // CP437 left-pointing triangle
constexpr int kLeaderGlyph = 196;  // CP437 horizontal line

using Grid = std::array<std::array<std::uint8_t, kMapCellColumns>, kMapCellRows>;
using StatePair = std::array<int, 2>;  // lower number first

// How often each two states that do not touch follow each other in the order the terminal is
// painted in (row by row from the left, across the sea between them): where they share a colour
// the terminal is sent no colour change.
// Tables by state rather than a set and a map of pairs: far less code in the browser.
using PairTable = std::array<std::array<int, 51>, 51>;

std::vector<std::pair<StatePair, int>> StatesPaintedInTurn(const MapRaster& raster,
                                                           const PairTable& touching) {
  PairTable times{};
  int last = 0;
  for (const auto& row : raster.cells) {
    for (const int state : row) {
      if (state == 0) continue;
      const auto low = static_cast<std::size_t>(std::min(last, state));
      const auto high = static_cast<std::size_t>(std::max(last, state));
      if (last != 0 && last != state && touching[low][high] == 0) ++times[low][high];
      last = state;
    }
  }
  std::vector<std::pair<StatePair, int>> pairs;
  for (int a = 1; a <= 50; ++a) {
    for (int b = a + 1; b <= 50; ++b) {
      const int count = times[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      if (count > 0) pairs.push_back({{a, b}, count});
    }
  }
  return pairs;
}

// A colour for each state (an index of kStateColours) that its neighbours do not have. The states
// are taken away one by one, each time one with the fewest neighbours left, and coloured in the
// reverse order: each then meets at most five coloured neighbours on a map, so six colours do.
std::array<int, 51> ColourStates(const std::array<std::vector<int>, 51>& neighbours) {
  std::array<bool, 51> taken_away{};
  std::vector<int> order;
  while (order.size() < 50) {
    int pick = 0, fewest = 51;
    for (int s = 1; s <= 50; ++s) {
      if (taken_away[static_cast<std::size_t>(s)]) continue;
      const auto& around = neighbours[static_cast<std::size_t>(s)];
      const int left = static_cast<int>(std::count_if(around.begin(), around.end(), [&](int t) {
        return !taken_away[static_cast<std::size_t>(t)];
      }));
      if (left < fewest) {
        pick = s;
        fewest = left;
      }
    }
    taken_away[static_cast<std::size_t>(pick)] = true;
    order.push_back(pick);
  }
  std::array<int, 51> colour;
  colour.fill(-1);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    std::array<bool, kStateColours.size()> used{};
    for (int t : neighbours[static_cast<std::size_t>(*it)]) {
      if (const int c = colour[static_cast<std::size_t>(t)]; c >= 0) {
        used[static_cast<std::size_t>(c)] = true;
      }
    }
    // Should the dot grid ever join more than a map can, a neighbour's colour rather than none.
    const auto free = std::find(used.begin(), used.end(), false);
    colour[static_cast<std::size_t>(*it)] =
        free == used.end() ? 0 : static_cast<int>(free - used.begin());
  }
  return colour;
}

// The states' colours, with as few colour changes sent to the terminal as the map allows
// between states that do not touch. Two colours are swapped over a chain of neighbours in
// those colours (which keeps every two neighbours apart) while that saves changes.
std::array<int, 51> ColourMap(const MapRaster& raster) {
  const std::vector<StatePair> touching = NeighbouringStates(raster);
  std::array<std::vector<int>, 51> neighbours;
  PairTable touches{};
  for (const auto& [a, b] : touching) {
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    neighbours[static_cast<std::size_t>(b)].push_back(a);
    touches[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = 1;
  }
  const std::vector<std::pair<StatePair, int>> in_turn = StatesPaintedInTurn(raster, touches);
  auto changes = [&in_turn](const std::array<int, 51>& colour) {
    int count = 0;
    for (const auto& [pair, times] : in_turn) {
      if (colour[static_cast<std::size_t>(pair[0])] != colour[static_cast<std::size_t>(pair[1])]) {
        count += times;
      }
    }
    return count;
  };
  std::array<int, 51> colour = ColourStates(neighbours);
  for (bool better = true; better;) {
    better = false;
    for (int s = 1; s <= 50; ++s) {
      for (int b = 0; b < static_cast<int>(kStateColours.size()); ++b) {
        const int a = colour[static_cast<std::size_t>(s)];
        if (a == b) continue;
        std::array<int, 51> swapped = colour;
        std::array<bool, 51> reached{};
        reached[static_cast<std::size_t>(s)] = true;
        for (std::vector<int> next{s}; !next.empty();) {
          const int t = next.back();
          next.pop_back();
          swapped[static_cast<std::size_t>(t)] = colour[static_cast<std::size_t>(t)] == a ? b : a;
          for (int u : neighbours[static_cast<std::size_t>(t)]) {
            const int c = colour[static_cast<std::size_t>(u)];
            if ((c == a || c == b) && !reached[static_cast<std::size_t>(u)]) {
              reached[static_cast<std::size_t>(u)] = true;
              next.push_back(u);
            }
          }
        }
        if (changes(swapped) < changes(colour)) {
          colour = swapped;
          better = true;
        }
      }
    }
  }
  return colour;
}

// The postal codes are listed in the alphabetical order of the names.
std::string PostalCode(const StateData& data, int state) {
  const std::string& name = data.state_table[static_cast<std::size_t>(state)].name;
  const auto& table = data.state_table;
  const auto before = std::count_if(table.begin() + 1, table.end(),
                                    [&name](const StateRecord& r) { return r.name < name; });
  return BuiltInItem(kFirstPostalCodeItem + static_cast<int>(before));
}

// The braille dots of a cell that belong to its state, less those on a border with another
// state, so that borders show as a line of unlit dots.
std::uint8_t CellDots(const MapRaster& raster, int row, int column) {
  const int state = raster.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  auto at = [&raster](int y, int x) -> int {
    if (y >= kMapDotRows || x >= kMapDotColumns) return 0;
    return raster.dots[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  };
  // Bit of each dot (dx, dy) in a braille pattern.
  static constexpr std::array<std::array<int, 4>, 2> kBits = {{{0, 1, 2, 6}, {3, 4, 5, 7}}};
  int dots = 0;
  for (int dx = 0; dx < 2; ++dx) {
    for (int dy = 0; dy < 4; ++dy) {
      const int y = row * 4 + dy, x = column * 2 + dx;
      if (at(y, x) != state) continue;
      const int right = at(y, x + 1), below = at(y + 1, x);
      if ((right != 0 && right != state) || (below != 0 && below != state)) continue;
      dots |= 1 << kBits[static_cast<std::size_t>(dx)][static_cast<std::size_t>(dy)];
    }
  }
  return static_cast<std::uint8_t>(dots == 0 ? 0xFF : dots);  // a state's only cell stays lit
}

struct Spot {
  int row = -1;
  int column = -1;
};

// The middle of the state's cells.
Spot MiddleCell(const Grid& cells, int state) {
  double rows = 0, columns = 0;
  int count = 0;
  for (int r = 0; r < kMapCellRows; ++r) {
    for (int c = 0; c < kMapCellColumns; ++c) {
      if (cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != state) continue;
      rows += r;
      columns += c;
      ++count;
    }
  }
  return {static_cast<int>(rows / count + 0.5), static_cast<int>(columns / count + 0.5)};
}

// Where `width` cells of the state in one row lie nearest its middle; none when no row holds them
// or they would leave none of its dots to see.
Spot InsideSpot(const Grid& cells, int state, int width) {
  int count = 0;
  for (const auto& row : cells)
    count += static_cast<int>(std::count(row.begin(), row.end(), state));
  if (count <= width) return {};
  const Spot middle = MiddleCell(cells, state);
  Spot best;
  int best_distance = 1 << 30;
  for (int r = 0; r < kMapCellRows; ++r) {
    for (int c = 0; c + width <= kMapCellColumns; ++c) {
      bool fits = true;
      for (int k = 0; k < width && fits; ++k) {
        fits = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c + k)] == state;
      }
      if (!fits) continue;
      const int dr = r - middle.row, dc = c + width / 2 - middle.column;
      const int distance = 4 * dr * dr + dc * dc;  // a row is two columns high
      if (distance < best_distance) {
        best = {r, c};
        best_distance = distance;
      }
    }
  }
  return best;
}

struct InsideLabel {
  Spot spot;
  std::string text;
};

// A label inside the state, with a blank cell on each side where the state goes on beyond both,
// which sets it apart from the dots around it without hiding the state's borders.
InsideLabel PlaceInside(const Grid& cells, int state, const std::string& text) {
  const int width = static_cast<int>(text.size());
  const Spot spot = InsideSpot(cells, state, width);
  if (spot.row < 0) return {};
  const auto& row = cells[static_cast<std::size_t>(spot.row)];
  auto is_state = [&row, state](int column) {
    return column >= 0 && column < kMapCellColumns &&
           row[static_cast<std::size_t>(column)] == state;
  };
  if (is_state(spot.column - 2) && is_state(spot.column - 1) && is_state(spot.column + width) &&
      is_state(spot.column + width + 1)) {
    return {{spot.row, spot.column - 1}, " " + text + " "};
  }
  return {spot, text};
}

class MapPainter {
 public:
  MapPainter(Console& console, const StateData& data, int reviewed, MapHighlight highlight)
      : console_(console),
        data_(data),
        reviewed_(reviewed),
        named_(highlight == MapHighlight::kNamed),
        raster_(RasteriseStates()),
        colours_(ColourMap(raster_)) {}

  void Draw() {
    for (int r = 0; r < kMapCellRows; ++r) {
      for (int c = 0; c < kMapCellColumns; ++c) {
        const int state = raster_.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (state == 0) continue;
        console_.screen.Put(r + 1, c + 1,
                            Cell{BrailleCode(CellDots(raster_, r, c)), DotAttribute(state)});
      }
    }
    std::vector<int> small;
    for (int state = 1; state <= 50; ++state) {
      if (state == reviewed_ && !named_) continue;
      const std::string name = data_.state_table[static_cast<std::size_t>(state)].name;
      const InsideLabel full =
          state == reviewed_ ? PlaceInside(raster_.cells, state, name) : InsideLabel{};
      if (full.spot.row >= 0) {
        Label(full.spot, full.text, state);
        continue;
      }
      const std::string code = PostalCode(data_, state);
      const InsideLabel inside = PlaceInside(raster_.cells, state, code);
      if (inside.spot.row >= 0) {
        Label(inside.spot, inside.text, state);
      } else {
        small.push_back(state);
      }
    }
    for (int state : small) Pointer(state, PostalCode(data_, state));
  }

 private:
  std::uint8_t DotAttribute(int state) const {
    if (!console_.colour_on) return state == reviewed_ ? kMonoReviewed : kMonoState;
    if (state == reviewed_) return kReviewedColour;
    return MakeAttribute(
        kStateColours[static_cast<std::size_t>(colours_[static_cast<std::size_t>(state)])], 1,
        false);
  }
  // In colour a label is in its dots' colour, which tells whose it is; without colour it is
  // bright among the grey dots.
  std::uint8_t LabelAttribute(int state) const {
    if (!console_.colour_on) return state == reviewed_ ? kMonoReviewed : kMonoLabel;
    return DotAttribute(state);
  }

  void Label(Spot spot, const std::string& text, int state) {
    for (std::size_t k = 0; k < text.size(); ++k) {
      Put(spot.row, spot.column + static_cast<int>(k), static_cast<unsigned char>(text[k]),
          LabelAttribute(state));
    }
  }
  void Put(int row, int column, std::uint16_t code, std::uint8_t attribute) {
    console_.screen.Put(row + 1, column + 1, Cell{code, attribute});
    labelled_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
  }
  bool Free(int row, int column) const {
    return raster_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 0 &&
           !labelled_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

  // The code out in the sea to the east, on the state's row or the next free one above or below,
  // led to the state by a line that ends in a pointer.
  void Pointer(int state, const std::string& code) {
    const Spot cell = MiddleCell(raster_.cells, state);
    const int width = static_cast<int>(code.size());
    for (int shift : {0, -1, 1, -2, 2}) {
      const int row = cell.row + shift;
      if (row < 0 || row >= kMapCellRows) continue;
      const int from = shift == 0 ? cell.column + 1 : cell.column;  // the pointer's cell
      for (int c = from + 1; c + width < kMapCellColumns; ++c) {
        bool fits = true;
        for (int k = 0; k <= width && fits; ++k) fits = Free(row, c + k);
        bool clear = true;  // the leader crosses only the sea and the state itself
        for (int k = from; k < c && clear; ++k) {
          const int under =
              raster_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)];
          clear = (under == 0 || under == state) &&
                  !labelled_[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)];
        }
        if (!clear) break;
        if (!fits) continue;
        const std::uint8_t attribute = LabelAttribute(state);
        for (int k = from; k < c; ++k) {
          Put(row, k, k == from ? kPointerGlyph : kLeaderGlyph, attribute);
        }
        Label({row, c}, code, state);
        return;
      }
    }
  }

  Console& console_;
  const StateData& data_;
  int reviewed_;
  bool named_;
  MapRaster raster_;
  std::array<int, 51> colours_;
  std::array<std::array<bool, kMapCellColumns>, kMapCellRows> labelled_{};
};

}  // namespace

void DrawStateMap(Console& console, const StateData& data, int state, MapHighlight highlight) {
  ApplyTextColours(console);
  ClearScreen(console);
  MapPainter(console, data, state, highlight).Draw();
  if (highlight == MapHighlight::kNamed) {
    // The name in full above the map, over Canada.
    const std::string& name = data.state_table[static_cast<std::size_t>(state)].name;
    console.screen.SetAttribute(console.colour_on ? kReviewedColour : kMonoReviewed);
    PrintAt(console, 1, 36, " " + name + " ");
    ApplyTextColours(console);
  } else {
    MoveCursor(console, 1, 36);
  }
}

std::string ShowStateMap(Console& console, const StateData& data, int state) {
  DrawStateMap(console, data, state);
  return WaitKey(console);
}

}  // namespace volandra
