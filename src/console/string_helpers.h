#pragma once
// Pure functions that pick apart the state data and build the texts the screens show.

#include <string>
#include <string_view>

namespace volandra {

// The number at the start of the text after blanks, tabs and line feeds: sign, digits with at most
// one decimal point, and an exponent with E or D. No digits give 0. The value is strtod's for the
// same number, the nearest double.
double NumericValue(std::string_view text);
// The digits of a whole number 0 or above.
std::string NumberText(long n);
// A blank, or "-" for a negative number, then the digits.
std::string NumberWithSign(long n);
// The count and the thing, with an "s" unless the count is 1: "1 question", "4 choices".
std::string CountText(long n, std::string_view thing);
// The digits of a whole number 0 or above, right-aligned in a field of two.
std::string NumberInTwoColumns(long n);
// The last two characters of "0" followed by the text.
std::string TwoDigitText(std::string_view text);
// The characters strictly between the first "(" and the first ")" after it; without such a pair,
// the empty text.
std::string ParenText(std::string_view text);
// The characters before the first backslash; without one, the whole text.
std::string TextBeforeBackslash(std::string_view text);
// Removes the characters of `blanks` (character 32 only, unless told) at both ends.
std::string TrimBlanks(std::string_view text, std::string_view blanks = " ");

}  // namespace volandra
