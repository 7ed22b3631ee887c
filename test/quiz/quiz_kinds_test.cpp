#include "quiz/quiz_kinds.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace volandra {
namespace {

using namespace quiz_kind_checks;

// The checks the build makes of the table, each with a table broken the way it must refuse.
TEST(QuizKindsTest, EachCheckRefusesTheTableItGuardsAgainst) {
  using Check = std::function<bool(const QuizKindTable&)>;
  const Check record_knows = [](const QuizKindTable& t) {
    return TheRecordKnowsEveryKind(t, kRecordKinds);
  };
  const struct {
    std::string broken;
    std::function<void(QuizKindTable&)> breaking;
    Check check;
  } cases[] = {
      // A kind added to the enum without a row leaves the table's last row empty.
      {"a row missing", [](QuizKindTable& t) { t.back() = QuizKindRow{}; }, EveryKindHasItsRow},
      {"two rows swapped", [](QuizKindTable& t) { std::swap(t[0], t[1]); }, EveryKindHasItsRow},
      {"no hint", [](QuizKindTable& t) { t[1].hint = nullptr; }, EveryQuestionKindIsWhole},
      {"no record name", [](QuizKindTable& t) { t[2].record_name = ""; }, EveryQuestionKindIsWhole},
      {"a record name the record does not know", [](QuizKindTable& t) { t[3].record_name = "map"; },
       record_knows},
      {"Pot Luck drawing a kind after one it does not",
       [](QuizKindTable& t) {
         t[2].drawn_by_pot_luck = false;
         t[4].drawn_by_pot_luck = true;
       },
       PotLuckDrawsOnlyTheFirstKinds},
      {"a menu key twice", [](QuizKindTable& t) { t[6].menu_key = '1'; }, MenuKeysDiffer},
  };
  for (const auto& c : cases) {
    QuizKindTable table = kQuizKinds;
    EXPECT_TRUE(c.check(table)) << c.broken;
    c.breaking(table);
    EXPECT_FALSE(c.check(table)) << c.broken;
  }
}

}  // namespace
}  // namespace volandra
