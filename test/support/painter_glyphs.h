#pragma once
// The cell painter's glyph tables as a UTF-8 terminal gets them, for tests and benchmarks that
// paint screens without a terminal of their own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "machine/braille.h"
#include "machine/cp437.h"

namespace volandra {

inline std::array<std::string, 256> Utf8Glyphs() {
  std::array<std::string, 256> glyphs;
  for (int code = 0; code < 256; ++code) {
    glyphs[static_cast<std::size_t>(code)] =
        code == 0 || code == 255 ? " " : Cp437ToUtf8(std::string(1, static_cast<char>(code)));
  }
  return glyphs;
}

inline std::array<std::string, 256> BrailleGlyphs() {
  std::array<std::string, 256> glyphs;
  for (std::size_t dots = 0; dots < 256; ++dots) {
    glyphs[dots] = BrailleUtf8(static_cast<std::uint8_t>(dots));
  }
  return glyphs;
}

}  // namespace volandra
