/*
 * Tests the decoded outline points and the rings they form for each state, then holds them against
 * the loaded state records. Areas measured from the rings are ranked and correlated with the
 * stored total areas, and points shared by two states are compared with known borders. Rings and
 * records are looked up by the same state number, so outlines filed under the wrong state would
 * upset both comparisons.
 */
#include "states/state_outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "console/string_helpers.h"
#include "states/state_table.h"

namespace volandra {
namespace {

constexpr int kAlaska = 49;
constexpr int kHawaii = 50;

StateData Loaded() {
  StateData data;
  LoadStateData(data);
  return data;
}

// ADD_FAILURE does not end the test, so after an unknown name the caller goes on with 0, which is
// no state's number.
int Numbered(const StateData& data, const std::string& name) {
  for (int s = 1; s <= 50; ++s) {
    if (data.state_table[static_cast<std::size_t>(s)].name == name) return s;
  }
  ADD_FAILURE() << "no state " << name;
  return 0;
}

// Uses the shoelace formula: the cross products along a ring add up to twice its signed area. The
// square (0,0), (2,0), (2,2), (0,2) gives 0 + 4 + 4 + 0 = 8, so 4. The absolute value is taken for
// each ring, so the direction in which a ring runs does not matter and rings cannot cancel each
// other.
double MapArea(int state) {
  double area = 0;
  for (const std::span<const MapPoint> ring : StateRings(state)) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const MapPoint& a = ring[i];
      // The remainder joins the last point back to the first, which closes the ring.
      const MapPoint& b = ring[(i + 1) % ring.size()];
      twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    area += std::abs(twice) / 2;
  }
  return area;
}

// Ranks from 1, ties sharing their mean rank.
std::vector<double> Ranks(const std::vector<double>& values) {
  // Positions are sorted in place of the values, so each rank can be written back to where its
  // value stood.
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
    // Positions i to j hold equal values. For 5, 7, 7, 9 the two sevens sit at 1 and 2 and both
    // get (1 + 2) / 2.0 + 1 = 2.5, while 9 gets 4.
    for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = (i + j) / 2.0 + 1;
    i = j + 1;
  }
  return ranks;
}

// Pearson's correlation; fed with ranks, as here, it is Spearman's rank correlation. Both lists
// must be of equal length, and a list of equal values would give 0 / 0, which is not a number and
// fails the comparison in the test.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double n = static_cast<double>(a.size());
  const double mean_a = std::accumulate(a.begin(), a.end(), 0.0) / n;
  const double mean_b = std::accumulate(b.begin(), b.end(), 0.0) / n;
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - mean_a) * (b[i] - mean_b);
    aa += (a[i] - mean_a) * (a[i] - mean_a);
    bb += (b[i] - mean_b) * (b[i] - mean_b);
  }
  return ab / std::sqrt(aa * bb);
}

// Only identical coordinates count, so neighbours must store a common border point exactly alike.
// One point is enough, as for Colorado and Arizona, which meet at a corner.
bool Touch(int a, int b) {
  std::set<std::pair<int, int>> points;
  for (const auto ring : StateRings(a)) {
    for (const MapPoint& p : ring) points.insert({p.x, p.y});
  }
  for (const auto ring : StateRings(b)) {
    for (const MapPoint& p : ring) {
      if (points.contains({p.x, p.y})) return true;
    }
  }
  return false;
}

// The stored bytes give back every point of the table they were made from: its fingerprint (a
// hash of the coordinates in order) was taken from the points written out as numbers.
TEST(StateOutlinesTest, EncodedPointsDecodeToTheTable) {
  const std::span<const MapPoint> points = OutlinePoints();
  // Stops the test on a wrong count, before front and back are read.
  ASSERT_EQ(points.size(), kOutlinePointCount);
  EXPECT_EQ(points.size(), kOutlineRingStarts.back());
  // Unsigned arithmetic wraps at 32 bits by definition, so the hash is the same on every platform;
  // multiplying by 31 at each step makes it depend on the order of the points.
  std::uint32_t hash = 0;
  for (const MapPoint& p : points) {
    hash = hash * 31 + static_cast<std::uint32_t>(p.x);
    hash = hash * 31 + static_cast<std::uint32_t>(p.y);
  }
  EXPECT_EQ(hash, 3108883940u);
  EXPECT_EQ(points.front().x, 3379);
  EXPECT_EQ(points.front().y, 978);
  EXPECT_EQ(points.back().x, 869);
  EXPECT_EQ(points.back().y, 2153);
  EXPECT_EQ(OutlinePoints().data(), points.data());  // decoded once
}

TEST(StateOutlinesTest, FiftyStatesEachWithAnOutlineInsideTheMap) {
  ASSERT_EQ(kOutlineStateRings.size(), 51u);
  for (int s = 1; s <= 50; ++s) {
    const auto rings = StateRings(s);
    ASSERT_FALSE(rings.empty()) << s;
    for (const auto ring : rings) {
      // Fewer than three points enclose no area.
      EXPECT_GE(ring.size(), 3u) << s;
      for (const MapPoint& p : ring) {
        EXPECT_LE(p.x, kMapWidth * kMapUnitsPerPoint) << s;
        EXPECT_GE(p.y, 0) << s;
        EXPECT_LE(p.y, kMapHeight * kMapUnitsPerPoint) << s;
      }
    }
  }
  // Alaska and Hawaii are the insets at the bottom left.
  for (int s : {kAlaska, kHawaii}) {
    const MapPoint p = StateRings(s).front().front();
    EXPECT_LT(p.x, kMapWidth * kMapUnitsPerPoint / 3) << s;
    // y grows downwards, so the lower half has the larger values.
    EXPECT_GT(p.y, kMapHeight * kMapUnitsPerPoint / 2) << s;
  }
}

// The boundaries follow the shorelines while the total areas count inland and coastal water,
// so the ranks agree closely but not exactly.
TEST(StateOutlinesTest, ContiguousStatesRankByMapAreaAsByTotalArea) {
  const StateData data = Loaded();
  std::vector<double> map_areas, total_areas;
  for (int s = 1; s <= 50; ++s) {
    if (s == kAlaska || s == kHawaii) continue;
    map_areas.push_back(MapArea(s));
    std::string figure = ParenText(data.state_table[static_cast<std::size_t>(s)].area_entry);
    // std::stod stops at the first comma and would read "2,057" as 2.
    std::erase(figure, ',');
    total_areas.push_back(std::stod(figure));
  }
  ASSERT_EQ(map_areas.size(), 48u);
  EXPECT_GE(Correlation(Ranks(map_areas), Ranks(total_areas)), 0.95);
}

TEST(StateOutlinesTest, NeighboursShareBorderPointsAndOthersDoNot) {
  const StateData data = Loaded();
  // The others lie close by without a common border, which is a sharper test than a distant state:
  // only Oklahoma's narrow panhandle parts Colorado from Texas.
  const struct {
    std::string state;
    std::vector<std::string> neighbours;
    std::vector<std::string> others;
  } cases[] = {
      {"Colorado",
       {"Wyoming", "Nebraska", "Kansas", "Oklahoma", "New Mexico", "Arizona", "Utah"},
       {"Texas", "Idaho", "Missouri"}},
      {"Tennessee",
       {"Kentucky", "Virginia", "North Carolina", "Georgia", "Alabama", "Mississippi", "Arkansas",
        "Missouri"},
       {"Ohio", "South Carolina", "Louisiana"}},
      {"Kentucky",
       {"Illinois", "Indiana", "Ohio", "West Virginia", "Virginia", "Tennessee", "Missouri"},
       {"North Carolina", "Michigan", "Arkansas"}},
  };
  for (const auto& c : cases) {
    const int state = Numbered(data, c.state);
    for (const std::string& name : c.neighbours) {
      EXPECT_TRUE(Touch(state, Numbered(data, name))) << c.state << " and " << name;
    }
    for (const std::string& name : c.others) {
      EXPECT_FALSE(Touch(state, Numbered(data, name))) << c.state << " and " << name;
    }
  }
}

}  // namespace
}  // namespace volandra
