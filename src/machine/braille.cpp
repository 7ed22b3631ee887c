/*
 * Turns a byte of braille dots, one bit per dot, into UTF-8 or a single ASCII character.
 */
#include "machine/braille.h"

#include <bit>

namespace volandra {
namespace {

constexpr std::uint8_t kTopDots = 0x1B;     // dots 1, 2, 4, 5
constexpr std::uint8_t kBottomDots = 0xE4;  // dots 3, 6, 7, 8
constexpr std::uint8_t kLeftDots = 0x47;    // dots 1, 2, 3, 7
constexpr std::uint8_t kRightDots = 0xB8;   // dots 4, 5, 6, 8

}  // namespace

std::string BrailleUtf8(std::uint8_t dots) {
  // All dots, 0xFF, give U+28FF, the bytes E2 A3 BF.
  const unsigned point = 0x2800u + dots;  // three bytes: 1110xxxx 10xxxxxx 10xxxxxx
  return {static_cast<char>(0xE0 | (point >> 12)), static_cast<char>(0x80 | ((point >> 6) & 0x3F)),
          static_cast<char>(0x80 | (point & 0x3F))};
}

// The first match wins, so dots 1 and 2 alone give the top mark, not '['.
char BrailleLookAlike(std::uint8_t dots) {
  if (dots == 0) return ' ';
  if (std::popcount(dots) >= 6) return '#';
  if ((dots & kBottomDots) == 0) return '\'';
  if ((dots & kTopDots) == 0) return '.';
  if ((dots & kRightDots) == 0) return '[';
  if ((dots & kLeftDots) == 0) return ']';
  return ':';
}

}  // namespace volandra
