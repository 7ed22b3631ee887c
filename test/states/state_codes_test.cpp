/*
 * Checks the codes indexed by state number, where 1 is Delaware, and uses a set, which drops
 * duplicates, to show that all 50 differ.
 */
#include "states/state_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace volandra {
namespace {

TEST(StateCodesTest, EachStateNumberHasItsOwnCode) {
  const std::array<std::string, 51>& codes = PostalCodesByState();
  EXPECT_EQ(codes[1], "DE");
  EXPECT_EQ(codes[14], "VT");
  EXPECT_EQ(codes[39], "ND");
  EXPECT_EQ(codes[40], "SD");
  EXPECT_EQ(codes[50], "HI");
  EXPECT_EQ(std::set<std::string>(codes.begin() + 1, codes.end()).size(), 50u);
}

}  // namespace
}  // namespace volandra
