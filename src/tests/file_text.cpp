/*
 * Turns a line of UTF-8 text into code page 437, one byte for each character. The whole line is
 * decoded into code points first, and then each is looked up in the table of upper glyphs. One
 * invalid sequence anywhere makes the decoder give nothing, and the line is then returned byte for
 * byte, with no part of it converted.
 */
#include "tests/file_text.h"

#include <array>
#include <optional>
#include <vector>

namespace volandra {
namespace {

// The glyphs of codes 128 to 255.
constexpr std::array<char16_t, 128> kUpperGlyphs = {
    u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç',      u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä',
    u'Å', u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û',      u'ù', u'ÿ', u'Ö', u'Ü', u'¢', u'£', u'¥',
    u'₧', u'ƒ', u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ',      u'ª', u'º', u'¿', u'⌐', u'¬', u'½', u'¼',
    u'¡', u'«', u'»', u'░', u'▒', u'▓', u'│', u'┤',      u'╡', u'╢', u'╖', u'╕', u'╣', u'║', u'╗',
    u'╝', u'╜', u'╛', u'┐', u'└', u'┴', u'┬', u'├',      u'─', u'┼', u'╞', u'╟', u'╚', u'╔', u'╩',
    u'╦', u'╠', u'═', u'╬', u'╧', u'╨', u'╤', u'╥',      u'╙', u'╘', u'╒', u'╓', u'╫', u'╪', u'┘',
    u'┌', u'█', u'▄', u'▌', u'▐', u'▀', u'α', u'ß',      u'Γ', u'π', u'Σ', u'σ', u'µ', u'τ', u'Φ',
    u'Θ', u'Ω', u'δ', u'∞', u'φ', u'ε', u'∩', u'≡',      u'±', u'≥', u'≤', u'⌠', u'⌡', u'÷', u'≈',
    u'°', u'∙', u'·', u'√', u'ⁿ', u'²', u'■', u'\u00A0',
};

// The code points of a valid UTF-8 text; nothing for any other text.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> code_points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length;
    char32_t code_point;
    // The smallest value that needs a sequence of this length, for the overlong test below.
    char32_t lowest;
    if (lead < 0x80) {
      length = 1, code_point = lead, lowest = 0;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, code_point = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code_point = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code_point = lead & 0x07, lowest = 0x10000;
    } else {
      // A continuation byte (80 to BF) or a byte from F8 up cannot begin a character.
      return std::nullopt;
    }
    // Refuses a sequence cut off by the end of the text before its missing bytes are read.
    if (i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9,
      // é.
      code_point = (code_point << 6) | (next & 0x3F);
    }
    // Overlong forms (C0 80 for 0), surrogates and values past Unicode's last code point are not
    // valid UTF-8.
    if (code_point < lowest || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
      return std::nullopt;
    }
    code_points.push_back(code_point);
    i += static_cast<std::size_t>(length);
  }
  return code_points;
}

// ASCII keeps its value; for the rest the index in the table gives the code: é stands at index 2
// and becomes 0x82. A character outside the table becomes '?'.
char Cp437Code(char32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  for (std::size_t k = 0; k < kUpperGlyphs.size(); ++k) {
    if (kUpperGlyphs[k] == code_point) return static_cast<char>(0x80 + k);
  }
  return '?';
}

}  // namespace

std::string FileTextToCp437(std::string_view line) {
  const std::optional<std::vector<char32_t>> code_points = DecodeUtf8(line);
  if (!code_points) return std::string(line);
  std::string text;
  for (const char32_t code_point : *code_points) text += Cp437Code(code_point);
  return text;
}

}  // namespace volandra
