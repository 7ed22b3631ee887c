#include "console/string_helpers.h"

#include <cstdlib>

#include "machine/ascii.h"

namespace volandra {

double NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool any_digit = false;
  bool seen_point = false;
  for (; i < text.size(); ++i) {
    if (IsAsciiDigit(text[i])) {
      any_digit = true;
    } else if (text[i] == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
    number += text[i];
  }
  if (!any_digit) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t digits_start = j;
    while (j < text.size() && IsAsciiDigit(text[j])) exponent += text[j++];
    if (j > digits_start) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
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
