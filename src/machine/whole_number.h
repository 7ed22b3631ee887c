#pragma once
// A whole number as options, the page's parameters and the study record hold it: decimal digits
// alone, no sign, no blanks, and no larger than 18446744073709551615.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace volandra {

// Nothing for an empty text, any other character, or a number too large.
inline std::optional<std::uint64_t> ParseWholeNumber(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace volandra
