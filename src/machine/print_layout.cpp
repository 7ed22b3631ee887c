/*
 * Builds the print stream in one buffer, tracking the next free column across calls, so taking the
 * output in the middle of a line does not restart that line.
 */
#include "machine/print_layout.h"

#include <algorithm>
#include <utility>

#include "machine/cp437.h"

namespace volandra {

void PrintLayout::Text(std::string_view cp437) {
  const int length = static_cast<int>(cp437.size());
  // At width 80 and column 75, 6 characters end at column 80 and stay; 7 start a new line.
  if (width_ > 0 && column_ > 1 && column_ + length - 1 > width_ && length <= width_) EndLine();
  // The text goes in pieces that end at the line's last column.
  while (!cp437.empty()) {
    // The wrap waits until more text comes, so a line filled exactly to its last column gets one
    // line end from a following EndLine, not two.
    if (width_ > 0 && column_ > width_) EndLine();
    const std::size_t room =
        width_ > 0 ? static_cast<std::size_t>(width_ - column_ + 1) : cp437.size();
    const std::string_view piece = cp437.substr(0, room);
    AppendCp437AsUtf8(output_, piece);
    column_ += static_cast<int>(piece.size());
    cp437.remove_prefix(piece.size());
  }
}

void PrintLayout::TabTo(int column) {
  if (column_ > column) EndLine();
  if (column_ < column) output_.append(static_cast<std::size_t>(column - column_), ' ');
  column_ = std::max(column_, column);
}

void PrintLayout::EndLine() {
  output_ += "\r\n";
  column_ = 1;
}

void PrintLayout::FormFeed() {
  output_ += '\f';
  EndLine();
}

std::string PrintLayout::TakeOutput() {
  return std::exchange(output_, std::string());
}

}  // namespace volandra
