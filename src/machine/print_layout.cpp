#include "machine/print_layout.h"

#include <algorithm>
#include <utility>

#include "machine/cp437.h"

namespace volandra {

void PrintLayout::Text(std::string_view cp437) {
  const int length = static_cast<int>(cp437.size());
  if (width_ > 0 && column_ > 1 && column_ + length - 1 > width_ && length <= width_) EndLine();
  for (const char c : cp437) {
    if (width_ > 0 && column_ > width_) EndLine();
    output_ += Cp437ToUtf8(std::string_view(&c, 1));
    ++column_;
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
