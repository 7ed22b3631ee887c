/*
 * Checks with a table of dot patterns that a byte of dots gives the braille character at U+2800
 * plus that byte, and an ASCII character for output without braille.
 */
#include "machine/braille.h"

#include <gtest/gtest.h>

namespace volandra {
namespace {

TEST(BrailleTest, PatternsAsUtf8AndAsAsciiLookAlikes) {
  const struct {
    std::uint8_t dots;
    const char* utf8;
    char look_alike;
  } cases[] = {
      {0x00, "\u2800", ' '},  {0xFF, "\u28FF", '#'},  {0x3F, "\u283F", '#'},
      {0x09, "\u2809", '\''}, {0xC0, "\u28C0", '.'},  {0x47, "\u2847", '['},
      {0xB8, "\u28B8", ']'},  {0x21, "\u2821", ':'},
  };
  for (const auto& c : cases) {
    // As an int the byte is shown as a number; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(BrailleUtf8(c.dots), c.utf8) << int{c.dots};
    EXPECT_EQ(BrailleLookAlike(c.dots), c.look_alike) << int{c.dots};
  }
}

}  // namespace
}  // namespace volandra
