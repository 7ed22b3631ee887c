/*
 * Edits the cell grid in place; filling and scrolling first clip their rectangle to the screen,
 * because At and Put index the cells without a range check.
 */
#include "machine/screen.h"

#include <algorithm>

namespace volandra {

Screen::Screen() {
  Fill(1, 1, kScreenRows, kScreenColumns, attribute_);
}

void Screen::SetCursor(int row, int column) {
  cursor_row_ = std::clamp(row, 1, kScreenRows);
  cursor_column_ = std::clamp(column, 1, kScreenColumns);
}

void Screen::Fill(int top, int left, int bottom, int right, std::uint8_t attribute) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kScreenRows);
  right = std::min(right, kScreenColumns);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) Put(row, column, Cell{' ', attribute});
  }
}

void Screen::ScrollUp(int top, int left, int bottom, int right, int lines, std::uint8_t attribute) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kScreenRows);
  right = std::min(right, kScreenColumns);
  // A count of 0 or less, or one that reaches the rectangle's height, blanks it all: for rows 5 to
  // 10, 6 lines or more.
  if (lines <= 0 || lines > bottom - top) {
    Fill(top, left, bottom, right, attribute);
    return;
  }
  // Rows are copied from the top down, so each source row is read before it is overwritten.
  for (int row = top; row <= bottom - lines; ++row) {
    for (int column = left; column <= right; ++column) Put(row, column, At(row + lines, column));
  }
  Fill(bottom - lines + 1, left, bottom, right, attribute);
}

std::string Screen::RowCodes(int row) const {
  std::string text;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const std::uint16_t code = At(row, column).code;
    text += code < 256 ? static_cast<char>(code) : '#';
  }
  return text;
}

}  // namespace volandra
