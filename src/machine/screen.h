#pragma once
// The 80 x 25 text screen of the emulated PC: cells of a glyph code and an attribute byte, a
// cursor and the current attribute. Pure model: it knows nothing of the terminal that shows it.

#include <array>
#include <cstdint>
#include <string>

namespace volandra {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// Attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7.
constexpr std::uint8_t MakeAttribute(int foreground, int background, bool blink) {
  return static_cast<std::uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4) |
                                   (blink ? 0x80 : 0));
}
constexpr int Foreground(std::uint8_t attribute) {
  return attribute & 0x0F;
}
constexpr int Background(std::uint8_t attribute) {
  return (attribute >> 4) & 0x07;
}
constexpr bool Blinking(std::uint8_t attribute) {
  return (attribute & 0x80) != 0;
}

// Glyph codes 0 to 255 are CP437. The map alone also uses the 256 braille patterns of Unicode,
// coded as their code points (U+2800 plus the dots: bit 0 dot 1 at the top left, down to bit 7,
// dot 8 at the bottom right).
inline constexpr std::uint16_t kBrailleBase = 0x2800;
constexpr std::uint16_t BrailleCode(std::uint8_t dots) {
  return static_cast<std::uint16_t>(kBrailleBase + dots);
}
constexpr bool IsBraille(std::uint16_t code) {
  return code >= kBrailleBase && code < kBrailleBase + 256;
}

struct Cell {
  std::uint16_t code = ' ';
  std::uint8_t attribute = MakeAttribute(7, 0, false);
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen();

  // 1-based positions, as the program uses them.
  const Cell& At(int row, int column) const { return cells_[row - 1][column - 1]; }
  void Put(int row, int column, Cell cell) { cells_[row - 1][column - 1] = cell; }

  int CursorRow() const { return cursor_row_; }
  int CursorColumn() const { return cursor_column_; }
  void SetCursor(int row, int column);

  std::uint8_t CurrentAttribute() const { return attribute_; }
  void SetAttribute(std::uint8_t attribute) { attribute_ = attribute; }

  // Fills the inclusive rectangle with blanks of the given attribute.
  void Fill(int top, int left, int bottom, int right, std::uint8_t attribute);
  // Moves the rectangle's contents up by `lines` rows; the freed rows become blanks of `attribute`.
  void ScrollUp(int top, int left, int bottom, int right, int lines, std::uint8_t attribute);

  // The CP437 codes of one row, for tests and diagnostics; a braille cell reads as '#'.
  std::string RowCodes(int row) const;

  bool operator==(const Screen&) const = default;

 private:
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells_;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  std::uint8_t attribute_ = MakeAttribute(7, 0, false);
};

}  // namespace volandra
