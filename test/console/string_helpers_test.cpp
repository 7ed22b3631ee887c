#include "console/string_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "machine/ascii.h"

namespace volandra {
namespace {

TEST(StringHelpersTest, NumericValueReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"47 (633)", 47}, {" 4 (11,889)", 4}, {"11,889", 11}, {"abc", 0},     {"4.6", 4.6},
      {"12abc", 12},    {"-3", -3},         {"+7", 7},      {"\t\n 9", 9},  {"1.5E2", 150},
      {"2D-1", 0.2},    {"3e", 3},          {"1.2.3", 1.2}, {"", 0},        {"-", 0},
      {".5", 0.5},      {"9 (7,620)", 9},   {" 5 6", 5},    {"1e+2x", 100}, {"E5", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
}

// Whether the text's value is `expected`, bit for bit (so that 0 and -0 differ).
bool ReadsAs(std::string_view text, double expected) {
  const double value = NumericValue(text);
  return std::memcmp(&value, &expected, sizeof value) == 0;
}

// The value is the double strtod gives for the same number, bit for bit: the nearest, ties to
// even, through the smallest doubles and past the largest.
TEST(StringHelpersTest, NumericValueIsTheNearestDouble) {
  for (const char* text : {"0.1",
                           "-0",
                           "-0.000e7",
                           "9007199254740993",
                           "9007199254740992.5000000000000000001",
                           "2.2250738585072011e-308",
                           "2.2250738585072014e-308",
                           "4.9406564584124654e-324",
                           "2.4703282292062327e-324",
                           "2.4703282292062328e-324",
                           "1e-324",
                           "-1e-400",
                           "1e-99999999999",
                           "1.7976931348623157e308",
                           "1.7976931348623158e308",
                           "1.797693134862315807937e308",
                           "-1e400",
                           "1e99999999999999999999",
                           "0e99999",
                           "8.5e-323",
                           "123456789012345678901234567890",
                           "0.0000000000000000000000000000001e31",
                           "1e23",
                           "5.",
                           "00042.50D+1"}) {
    std::string number = text;
    if (const auto d = number.find('D'); d != std::string::npos) number[d] = 'e';
    EXPECT_TRUE(ReadsAs(text, std::strtod(number.c_str(), nullptr))) << text;
  }
  // Numbers a double's width of digits long and longer, and the halfway points between doubles.
  std::mt19937_64 random(7);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    const auto length = 1 + random() % (i % 4 == 0 ? 120 : 20);
    for (std::uint64_t d = 0; d < length; ++d) text += static_cast<char>('0' + random() % 10);
    text.insert(random() % text.size(), ".");
    text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
    EXPECT_TRUE(ReadsAs(text, std::strtod(text.c_str(), nullptr))) << text;
    double lower;
    const std::uint64_t bits = random() % 0x7fefffffffffffff;
    std::memcpy(&lower, &bits, sizeof lower);
    const long double halfway =
        lower + (static_cast<long double>(std::nextafter(lower, 1e308)) - lower) / 2;
    char exact[1200];
    std::snprintf(exact, sizeof exact, "%.1100Le", halfway);
    EXPECT_TRUE(ReadsAs(exact, std::strtod(exact, nullptr))) << exact;
  }
}

// A number of millions of digits, as a test file's line may hold, is read as quickly as a short
// one, and a digit far past the halfway point between two doubles still decides its rounding.
TEST(StringHelpersTest, NumericValueOfAVeryLongNumber) {
  const std::string halfway = "9007199254740993";  // between 2^53 and 2^53 + 2
  const std::string zeros(3'000'000, '0');
  for (const std::string& text :
       {halfway + "." + zeros, halfway + "." + zeros + "1", halfway + zeros + "1e-3000000",
        "0." + zeros + "1e3000001", std::string(3'000'000, '7')}) {
    EXPECT_TRUE(ReadsAs(text, std::strtod(text.c_str(), nullptr))) << text.substr(0, 40);
  }
}

TEST(StringHelpersTest, NumberTexts) {
  EXPECT_EQ(NumberText(7), "7");
  EXPECT_EQ(NumberText(42), "42");
  EXPECT_EQ(NumberWithSign(7), " 7");
  EXPECT_EQ(NumberWithSign(-12), "-12");
  EXPECT_EQ(NumberWithSign(0), " 0");
  EXPECT_EQ(NumberInTwoColumns(7), " 7");
  EXPECT_EQ(NumberInTwoColumns(26), "26");
}

TEST(StringHelpersTest, TextPieces) {
  EXPECT_EQ(TwoDigitText(NumberText(5)), "05");
  EXPECT_EQ(TwoDigitText("42"), "42");
  EXPECT_EQ(TwoDigitText("123"), "23");
  EXPECT_EQ(ParenText("47 (633)"), "633");
  EXPECT_EQ(ParenText(" 7 (10,752-)"), "10,752-");
  EXPECT_EQ(ParenText("48 (5009)"), "5009");
  EXPECT_EQ(ParenText("no parentheses"), "");
  EXPECT_EQ(ParenText(") before ("), "");
  EXPECT_EQ(TextBeforeBackslash("What is it?\\ more"), "What is it?");
  EXPECT_EQ(TextBeforeBackslash("no backslash"), "no backslash");
  EXPECT_EQ(TrimBlanks("  Ohio  "), "Ohio");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(""), "");
  EXPECT_EQ(TrimBlanks(" New  York "), "New  York");
  EXPECT_EQ(TrimBlanks("\tTab\t"), "\tTab\t");
  EXPECT_EQ(UpperCaseAscii("abz\x81"), "ABZ\x81");
}

}  // namespace
}  // namespace volandra
