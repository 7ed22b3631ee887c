/*
 * Checks, from tables of cases, how a name is shown when it may hold bytes that would control a
 * terminal, and how many columns a text takes there.
 */
#include "machine/shown_text.h"

#include <gtest/gtest.h>

namespace volandra {
namespace {

TEST(ShownTextTest, NamesThatPrintStayAndOthersAreQuotedForTheShell) {
  const struct {
    std::string_view name;
    std::string_view shown;
  } cases[] = {
      {"AK.TST", "AK.TST"},
      {"my tests/Ünit 3.TST", "my tests/Ünit 3.TST"},
      {"\x1b]0;owned\a.TST", "$'\\033'']0;owned'$'\\a''.TST'"},
      {"a\nb", "'a'$'\\n''b'"},
      {"it's\t", "'it'\\''s'$'\\t'"},
      {"\x7f\x01", "$'\\177\\001'"},
      // C1 controls and bytes that are not UTF-8 reach a terminal as controls too.
      {"x\xc2\x9b" "2J", "'x'$'\\302\\233''2J'"},
      {"caf\xe9", "'caf'$'\\351'"},
      {"\xed\xa0\x80", "$'\\355\\240\\200'"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownName(c.name), c.shown) << c.name;
}

TEST(ShownTextTest, WidthCountsColumnsNotBytes) {
  // The combining mark in the second "Zoë" adds no column, each of the two Japanese characters
  // takes two (4 + 4 = 8), and a byte that is not UTF-8 takes one.
  const struct {
    std::string_view text;
    std::size_t width;
  } cases[] = {
      {"", 0},           {"record", 6},          {"Zoë", 3},
      {"Zoe\xcc\x88", 3}, {"日本.tsv", 8},         {"\xff\xfe", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
}

}  // namespace
}  // namespace volandra
