/*
 * Compares SmallSort with the standard sorts on pseudo-random lists from a fixed seed, by key
 * alone and by whole pairs.
 */
#include "machine/small_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace volandra {
namespace {

// What std::sort gives for an order without ties, and what std::stable_sort gives with them.
TEST(SmallSortTest, SortsAsTheStandardSorts) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::pair<int, int>> items;  // (key, place)
    const int size = static_cast<int>(random() % 60);
    // Up to 59 items share 20 keys, so ties are common, and the place shows whether tied items
    // kept their order.
    for (int i = 0; i < size; ++i) items.push_back({static_cast<int>(random() % 20), i});
    const auto by_key = [](const auto& a, const auto& b) { return a.first < b.first; };
    auto small = items;
    auto stable = items;
    SmallSort(small.begin(), small.end(), by_key);
    std::stable_sort(stable.begin(), stable.end(), by_key);
    EXPECT_EQ(small, stable);
    small = items;
    // Whole pairs cannot tie, since their places differ, so there is just one right result even
    // though std::sort is not stable.
    auto plain = items;
    SmallSort(small.begin(), small.end());
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(small, plain);
  }
  std::vector<std::string> names{"Ohio", "Iowa", "Utah", "Idaho", "Maine"};
  SmallSort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Idaho", "Iowa", "Maine", "Ohio", "Utah"}));
}

}  // namespace
}  // namespace volandra
