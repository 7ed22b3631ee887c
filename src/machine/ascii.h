#pragma once
// Case and digits of the ASCII letters alone, as the PC's program takes them: every other byte
// (CP437 accents, box glyphs) stands as it is, whatever the host's locale.

#include <algorithm>
#include <string>
#include <string_view>

namespace volandra {

constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsAsciiLetter(char c) {
  return UpperAscii(c) >= 'A' && UpperAscii(c) <= 'Z';
}

constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// Upper-cases a to z only.
inline std::string UpperCaseAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperAscii(c);
  return result;
}

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

}  // namespace volandra
