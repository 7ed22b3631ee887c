#include "console/string_helpers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "machine/ascii.h"

namespace volandra {

namespace {

// A whole number of any size in 32-bit words, the lowest first, no zero word on top.
using BigNumber = std::vector<std::uint32_t>;

void Trim(BigNumber& n) {
  while (!n.empty() && n.back() == 0) n.pop_back();
}

void MultiplyAdd(BigNumber& n, std::uint32_t factor, std::uint32_t addend) {
  for (auto& word : n) {
    const std::uint64_t product = std::uint64_t{word} * factor + addend;
    word = static_cast<std::uint32_t>(product);
    addend = static_cast<std::uint32_t>(product >> 32);
  }
  if (addend != 0) n.push_back(addend);
}

void ShiftLeft(BigNumber& n, int bits) {
  BigNumber shifted(n.size() + static_cast<std::size_t>(bits / 32) + 1);
  for (std::size_t i = 0; i < n.size(); ++i) {
    const std::uint64_t word = std::uint64_t{n[i]} << (bits % 32);
    shifted[i + static_cast<std::size_t>(bits / 32)] |= static_cast<std::uint32_t>(word);
    shifted[i + static_cast<std::size_t>(bits / 32) + 1] |= static_cast<std::uint32_t>(word >> 32);
  }
  Trim(shifted);
  n = std::move(shifted);
}

int BitLength(const BigNumber& n) {
  return n.empty() ? 0 : static_cast<int>(n.size() * 32) - std::countl_zero(n.back());
}

bool NotLess(const BigNumber& a, const BigNumber& b) {
  if (a.size() != b.size()) return a.size() > b.size();
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return true;
}

void Subtract(BigNumber& a, const BigNumber& b) {
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t taken = std::uint64_t{i < b.size() ? b[i] : 0} + borrow;
    borrow = a[i] < taken;
    a[i] = static_cast<std::uint32_t>(a[i] - taken);
  }
  Trim(a);
}

// The double nearest digits x 10^exponent (ties to even), as strtod gives it: worked out exactly
// with whole numbers, which in the browser is far less code than the C library's long-double
// scanner. The digits have no zero at either end.
double NearestDouble(std::string_view digits, long long exponent) {
  const long long magnitude = static_cast<long long>(digits.size()) + exponent;
  if (magnitude > 310) return std::numeric_limits<double>::infinity();
  if (magnitude < -324) return 0;  // below half the smallest double
  BigNumber numerator;
  for (const char c : digits) MultiplyAdd(numerator, 10, static_cast<std::uint32_t>(c - '0'));
  BigNumber denominator{1};
  for (long long e = exponent; e > 0; --e) MultiplyAdd(numerator, 10, 0);
  for (long long e = exponent; e < 0; ++e) MultiplyAdd(denominator, 10, 0);
  // Scaled by 2^scale, the quotient has 55 or 56 bits: enough for the rounding bit below.
  const int scale = 55 - (BitLength(numerator) - BitLength(denominator));
  ShiftLeft(scale > 0 ? numerator : denominator, scale > 0 ? scale : -scale);
  ShiftLeft(denominator, 55);
  std::uint64_t quotient = 0;
  for (int bit = 0; bit < 56; ++bit) {
    quotient <<= 1;
    if (NotLess(numerator, denominator)) {
      Subtract(numerator, denominator);
      quotient |= 1;
    }
    ShiftLeft(numerator, 1);
  }
  const bool beyond = !numerator.empty();
  const int bits = 64 - std::countl_zero(quotient);
  // 53 bits are kept; fewer below 2^-1022, where the last kept bit is worth 2^-1074.
  int dropped = bits - 53;
  if (bits - 1 - scale < -1022) dropped = scale - 1074;
  if (dropped > bits) return 0;
  std::uint64_t kept = quotient >> dropped;
  const std::uint64_t rest = quotient - (kept << dropped);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  if (rest > half || (rest == half && (beyond || (kept & 1) != 0))) ++kept;
  return std::ldexp(static_cast<double>(kept), dropped - scale);
}

}  // namespace

double NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  std::string digits;
  long long exponent = 0;
  bool seen_point = false;
  for (; i < text.size(); ++i) {
    if (IsAsciiDigit(text[i])) {
      if (!digits.empty() || text[i] != '0') digits += text[i];
      if (seen_point) --exponent;
    } else if (text[i] == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (i - start == static_cast<std::size_t>(seen_point)) return 0;  // no digit
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    const bool below = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t digits_start = j;
    long long written = 0;
    for (; j < text.size() && IsAsciiDigit(text[j]); ++j) {
      // Past a billion the number is zero or infinite whatever the digits.
      written = std::min(written * 10 + (text[j] - '0'), 1'000'000'000LL);
    }
    if (j > digits_start) exponent += below ? -written : written;
  }
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  // A point halfway between two doubles has at most 767 significant digits, so digits past the
  // 800th only tell that the number lies above the first 800: one nonzero digit says so as well,
  // and keeps the work in proportion to the text however long its number is.
  constexpr std::size_t kKeptDigits = 800;
  if (digits.size() > kKeptDigits + 1) {
    exponent += static_cast<long long>(digits.size() - kKeptDigits - 1);
    digits.resize(kKeptDigits);
    digits += '1';
  }
  const double value = digits.empty() ? 0 : NearestDouble(digits, exponent);
  return negative ? -value : value;
}

std::string NumberText(long n) {
  return std::to_string(n < 0 ? -n : n);
}

std::string NumberWithSign(long n) {
  return (n < 0 ? "-" : " ") + NumberText(n);
}

std::string CountText(long n, std::string_view thing) {
  return NumberText(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

std::string NumberInTwoColumns(long n) {
  const std::string digits = NumberText(n);
  return digits.size() < 2 ? " " + digits : digits;
}

std::string TwoDigitText(std::string_view text) {
  const std::string padded = "0" + std::string(text);
  return padded.size() < 2 ? padded : padded.substr(padded.size() - 2);
}

std::string ParenText(std::string_view text) {
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos) return "";
  const std::size_t close = text.find(')', open);
  if (close == std::string_view::npos) return "";
  return std::string(text.substr(open + 1, close - open - 1));
}

std::string TextBeforeBackslash(std::string_view text) {
  return std::string(text.substr(0, text.find('\\')));
}

std::string TrimBlanks(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace volandra
