/*
 * Checks that a text is a whole number only if it consists of digits alone and fits in 64 bits.
 */
#include "machine/whole_number.h"

#include <gtest/gtest.h>

namespace volandra {
namespace {

TEST(WholeNumberTest, DigitsAloneUpToTheLargestAreAWholeNumber) {
  // 18446744073709551615 is 2^64 - 1; one more must give no value instead of wrapping round to 0.
  const struct {
    const char* text;
    std::optional<std::uint64_t> number;
  } cases[] = {
      {"0", 0},
      {"007", 7},
      {"18446744073709551615", 18446744073709551615u},
      {"18446744073709551616", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12x", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace volandra
