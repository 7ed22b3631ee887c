#include "console/string_helpers.h"

#include <gtest/gtest.h>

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
