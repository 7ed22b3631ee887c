/*
 * Checks the table between code page 437 and Unicode in both directions, the ASCII look-alike of
 * each code and the conversion of whole strings to UTF-8.
 */
#include "machine/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace volandra {
namespace {

TEST(Cp437, EveryCodeHasItsOwnGlyphAndComesBackFromIt) {
  std::set<char32_t> glyphs;
  // Starts at 1 because code 0 shows a blank just as code 32 does: it would repeat a glyph, and
  // its glyph comes back as 32.
  for (int code = 1; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const char32_t glyph = Cp437Glyph(byte);
    EXPECT_TRUE(glyphs.insert(glyph).second) << "code " << code << " repeats a glyph";
    EXPECT_EQ(Cp437FromUnicode(glyph), byte) << "code " << code;
    const char look_alike = Cp437LookAlike(byte);
    // From 32 to 126, so a look-alike is never a control character.
    EXPECT_TRUE(look_alike >= 32 && look_alike < 127) << "code " << code;
  }
}

TEST(Cp437, KnownGlyphsAndLookAlikes) {
  struct Case {
    int code;
    char32_t glyph;
    char look_alike;
  };
  const Case cases[] = {
      {0, U' ', ' '},        {1, U'\u263A', 'o'},   {4, U'\u2666', '*'},   {24, U'\u2191', '^'},
      {25, U'\u2193', 'v'},  {26, U'\u2192', '>'},  {27, U'\u2190', '<'},  {65, U'A', 'A'},
      {127, U'\u2302', '^'}, {130, U'\u00E9', 'e'}, {154, U'\u00DC', 'U'}, {179, U'\u2502', '|'},
      {196, U'\u2500', '-'}, {201, U'\u2554', '+'}, {205, U'\u2550', '='}, {219, U'\u2588', '#'},
      {223, U'\u2580', '#'}, {225, U'\u00DF', 'B'}, {240, U'\u2261', '='}, {248, U'\u00B0', 'o'},
      {255, U'\u00A0', ' '},
  };
  for (const Case& c : cases) {
    const auto byte = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(Cp437Glyph(byte), c.glyph) << "code " << c.code;
    EXPECT_EQ(Cp437LookAlike(byte), c.look_alike) << "code " << c.code;
  }
}

TEST(Cp437, TypedCharactersOutsideTheTable) {
  EXPECT_EQ(Cp437FromUnicode(U' '), 32);        // not NUL, not the no-break space
  EXPECT_EQ(Cp437FromUnicode(U'\u03B2'), 225);  // Greek beta types the sharp s
  EXPECT_EQ(Cp437FromUnicode(U'\u03BC'), 230);
  EXPECT_EQ(Cp437FromUnicode(U'\u4E2D'), std::nullopt);
  EXPECT_EQ(Cp437FromUnicode(U'\u20AC'), std::nullopt);  // no euro sign on the PC
  // Code 0 has a glyph, but the character 0 does not lead back to it.
  EXPECT_EQ(Cp437FromUnicode(0), std::nullopt);
}

TEST(Cp437, TextToUtf8) {
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // A would become part of \x19. The bytes are 4, 32, 219, 25, 65 and 248.
  EXPECT_EQ(Cp437ToUtf8("\x04 \xDB\x19"
                        "A\xF8"),
            "\u2666 \u2588\u2193A\u00B0");
  EXPECT_EQ(Cp437ToUtf8(""), "");
}

}  // namespace
}  // namespace volandra
