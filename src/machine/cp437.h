#pragma once
// Code page 437, the PC's character set: each code's Unicode glyph, an ASCII look-alike for
// terminals that cannot show Unicode, and the way back from a typed Unicode character.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace volandra {

// The glyph the PC shows for the code; 0 (NUL) shows as a blank.
char32_t Cp437Glyph(std::uint8_t code);

// A printable ASCII character that looks like the glyph (box drawing as + - | =, blocks as #,
// arrows as ^ v < >, accented letters as their base letter).
char Cp437LookAlike(std::uint8_t code);

// The code whose glyph is `glyph` (a few common look-alike letters such as Greek beta and mu
// included); nothing when code page 437 has no such character. NUL is never produced.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t glyph);

// The CP437 text as UTF-8 glyphs.
std::string Cp437ToUtf8(std::string_view text);
// The same, appended to `out`.
void AppendCp437AsUtf8(std::string& out, std::string_view text);

}  // namespace volandra
