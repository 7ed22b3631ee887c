#pragma once
// The table of quiz kinds: everything that makes one quiz differ from another, in one row per
// kind. The engine, the main menu and the study record take it from here; the checks below turn
// a kind without its row, or a row the record does not know, into a build error.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "machine/study_record.h"
#include "quiz/kind_builders.h"
#include "quiz/quiz_kind.h"

namespace volandra {

struct QuizIntro {
  const char* heading;
  const char* first_line;
  const char* second_line;  // nullptr: none
  bool region_chart;        // the chart of the regions follows, a blank row after
};

struct QuizKindRow {
  QuizKind kind;
  // The kind of question as the study record names it; "" for Pot Luck, whose answers are kept
  // under the kinds it draws.
  std::string_view record_name;
  // The main menu's key for the quiz; 0 when the menu does not offer it.
  char menu_key;
  // Pot Luck draws its questions from the kinds that say so.
  bool drawn_by_pot_luck;
  QuizIntro intro;
  // nullptr for Pot Luck alone, which asks the kinds it draws.
  QuestionBuilder question;
  HintBuilder hint;
  // nullptr: every answer may be judged.
  RangeRule range;
};

inline constexpr std::array<QuizKindRow, kQuizKindCount> kQuizKinds = {{
    {QuizKind::kStateName,
     "name",
     '1',
     true,
     {"The Name of the State", " Information concerning each State will be presented at random.",
      " Type in the Name of the State you select.  Use  NO  punctuation.", false},
     StateNameQuestion,
     HistoryHint,
     nullptr},
    {QuizKind::kCapital,
     "capital",
     '2',
     true,
     {" Guess The Capital:", "  You will be asked to name the Capital by being given the State",
      "  or the Popular Name.", false},
     CapitalQuestion,
     FirstLettersHint,
     nullptr},
    {QuizKind::kRegion,
     "region",
     '3',
     true,
     {" Guess the Geographic Region",
      "  Give the NUMBER for the Geographic Region (See the Chart Below):", nullptr, true},
     RegionQuestion,
     HistoryHint,
     RegionRange},
    {QuizKind::kRank,
     "rank",
     '4',
     true,
     {" Guess the State Rank in Population or Area:",
      "  Select the Rank of Population or Area size by number.", nullptr, false},
     RankQuestion,
     PopulationOrAreaHint,
     RankRange},
    {QuizKind::kStatehood,
     "date",
     '5',
     true,
     {" Statehood Date or Rank", "  Give the Date or Rank the State entered the Union.",
      "(Give the date as year only [ie. 1776], and the Rank as a Number )", false},
     StatehoodQuestion,
     HistoryHint,
     StatehoodRange},
    {QuizKind::kNickname,
     "nickname",
     '6',
     true,
     {" Popular State Nickname", "  Guess the State Nickname(s) [or popular name(s)].",
      "  You will only be given one if more than one exist.", false},
     NicknameQuestion,
     HistoryHint,
     nullptr},
    {QuizKind::kPotLuck,
     "",
     '7',
     false,
     {"Pot Luck:", "  All questions will be presented at random: States, Regions",
      "  Capitals, Dates, Nicknames, & Ranks.  GOOD LUCK!", false},
     nullptr,
     nullptr,
     nullptr},
    {QuizKind::kMapName,
     "map",
     0,
     false,
     {"Name the state", " One State is highlighted on the map of the fifty States.",
      " Type in its Name.  Use  NO  punctuation.", false},
     MapQuestion,
     CapitalThenLettersHint,
     nullptr},
}};

constexpr const QuizKindRow& KindRow(QuizKind kind) {
  return kQuizKinds[static_cast<std::size_t>(kind) - 1];
}

using QuizKindTable = std::array<QuizKindRow, kQuizKindCount>;

// How many kinds, from the first on, Pot Luck draws from, so that one draw picks one.
constexpr int PotLuckKindCount(const QuizKindTable& table = kQuizKinds) {
  int count = 0;
  while (count < kQuizKindCount && table[static_cast<std::size_t>(count)].drawn_by_pot_luck) {
    ++count;
  }
  return count;
}

// The checks the build makes of the table (a test makes them of broken tables).
namespace quiz_kind_checks {

constexpr bool EveryKindHasItsRow(const QuizKindTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].kind) != i + 1) return false;
  }
  return true;
}

// Whether a builder is given. g++ with -fsanitize=null cannot compare a function's address with
// null in a constant expression; there a function's address is not a known constant, and it is
// never null, while a null stays a known constant.
template <typename Function>
constexpr bool IsGiven(Function* builder) {
  if (std::is_constant_evaluated() && !__builtin_constant_p(builder)) return true;
  return builder != nullptr;
}

// A kind of question has its builders and a record name; Pot Luck, which asks others, has none.
constexpr bool EveryQuestionKindIsWhole(const QuizKindTable& table) {
  for (const QuizKindRow& row : table) {
    const bool asks = IsGiven(row.question);
    if (asks != IsGiven(row.hint) || asks != !row.record_name.empty()) return false;
    if (row.drawn_by_pot_luck && !asks) return false;
  }
  return true;
}

constexpr bool PotLuckDrawsOnlyTheFirstKinds(const QuizKindTable& table) {
  for (auto i = static_cast<std::size_t>(PotLuckKindCount(table)); i < table.size(); ++i) {
    if (table[i].drawn_by_pot_luck) return false;
  }
  return PotLuckKindCount(table) > 0;
}

// The record knows exactly the table's kinds of question, in its order: a kind it did not know
// would have its answers kept and then skipped as unknown lines when read back.
template <std::size_t N>
constexpr bool TheRecordKnowsEveryKind(const QuizKindTable& table,
                                       const std::array<std::string_view, N>& record_kinds) {
  std::size_t known = 0;
  for (const QuizKindRow& row : table) {
    if (row.record_name.empty()) continue;
    if (known == N || record_kinds[known] != row.record_name) return false;
    ++known;
  }
  return known == N;
}

constexpr bool MenuKeysDiffer(const QuizKindTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      if (table[i].menu_key != 0 && table[i].menu_key == table[j].menu_key) return false;
    }
  }
  return true;
}

static_assert(EveryKindHasItsRow(kQuizKinds),
              "kQuizKinds needs one row per QuizKind, in the enum's order");
static_assert(EveryQuestionKindIsWhole(kQuizKinds),
              "a kind of question needs its question, its hint and a record name");
static_assert(PotLuckDrawsOnlyTheFirstKinds(kQuizKinds),
              "the kinds Pot Luck draws come first in QuizKind, one after another");
static_assert(TheRecordKnowsEveryKind(kQuizKinds, kRecordKinds),
              "kRecordKinds (machine/study_record.h) must list the table's record names in order");
static_assert(MenuKeysDiffer(kQuizKinds), "two quiz kinds share a menu key");

}  // namespace quiz_kind_checks

}  // namespace volandra
