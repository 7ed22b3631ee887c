#include "quiz/answer_checking.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "quiz/line_screening.h"
#include "quiz/quiz_run.h"
#include "support/harness.h"

namespace volandra {
namespace {

// Each expected full stop or comma is settled on its own, so "ab c" matches "a.b,c" with the first
// mark dropped and the second typed as a blank. "St  Paul" fails because its second blank has
// nothing to stand for. The old spellings count only where the expected text holds the mended
// name, even inside a longer answer such as the one ending in "Palo Verde".
TEST(AnswerCheckingTest, IsCorrectAnswer) {
  const struct {
    std::string typed;
    std::string expected;
    bool correct;
  } cases[] = {
      {"Boston", "Boston", true},
      {"boston", "Boston", true},
      {"BOSTON", "Boston", true},
      {"Boston ", "Boston", false},  // blanks count
      {"Salt  Lake City", "Salt Lake City", false},
      {"SaltLake City", "Salt Lake City", false},
      {"Bosto", "Boston", false},
      {"5", "5", true},
      {"05", "5", false},  // numbers are compared as text
      {"5.0", "5", false},
      // The accented letters of code page 437 have capitals too.
      {"\x84\x94\x81\x82\xA4\x86\x87", "\x8E\x99\x9A\x90\xA5\x8F\x80", true},
      {"\xA0", "\xB5", false},  // a acute is not among them
      // Expected full stops and commas may be left out or typed as one blank.
      {"St Paul", "St.Paul", true},
      {"StPaul", "St.Paul", true},
      {"st paul", "St.Paul", true},
      {"St.Paul", "St.Paul", true},
      {"St  Paul", "St.Paul", false},
      {"Saint Paul", "St.Paul", false},
      {"St Paul ", "St.Paul", false},
      {"First State Diamond", "First State,Diamond", true},
      {"First StateDiamond", "First State,Diamond", true},
      {"First State  Diamond", "First State,Diamond", false},
      {"First State", "First State,Diamond", false},
      {"Constitution Nutmeg", "Constitution,Nutmeg", true},
      {"a b c", "a.b,c", true},
      {"ab c", "a.b,c", true},
      {"abc", "a.b,c", true},
      // Without punctuation in the expected text a blank is never dropped.
      {"StPaul", "St Paul", false},
      // The two mended names are right as mended and as handed down, nothing else.
      {"Bismarck", "Bismarck", true},
      {"bismark", "Bismarck", true},
      {"Bismar", "Bismarck", false},
      {"Palo Verde", "Palo Verde", true},
      {"POLOVERDE", "Palo Verde", true},
      {"Polo Verde", "Palo Verde", false},
      {"Cactus Wren/Saguaro blossom/Poloverde", "Cactus Wren/Saguaro blossom/Palo Verde", true},
      {"Bismark", "Boston", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsCorrectAnswer(c.typed, c.expected), c.correct) << c.typed << " / " << c.expected;
  }
}

// Slips of typing are told apart from not knowing; the judgement stays the same.
TEST(AnswerCheckingTest, IsNearMiss) {
  const struct {
    const char* typed;
    const char* expected;
    bool near_miss;
  } cases[] = {
      {"Boston ", "Boston", true},  // a trailing blank
      {"Salt  Lake City", "Salt Lake City", true},
      {"SaltLake City", "Salt Lake City", true},
      {"St  Paul", "St.Paul", true},
      {"St Paul ", "St.Paul", true},
      {"First State  Diamond", "First State,Diamond", true},
      {"Bosotn", "Boston", true},  // two letters swapped
      {"Bosto", "Boston", true},   // one left out
      {"Bostonn", "Boston", true},
      {"Boxton", "Boston", true},
      {"Montpelier!", "Montpelier", true},  // punctuation the entry lets through
      {"Mont-pelier", "Montpelier", true},
      {"12 ", "12", true},
      // Right, or wrong by more than a slip.
      {"Boston", "Boston", false},
      {"St Paul", "St.Paul", false},
      {"Saint Paul", "St.Paul", false},
      {"Bostn ", "Boston", true},  // blanks and a letter
      {"Bstn", "Boston", false},
      {"Bsotno", "Boston", false},
      {"First State", "First State,Diamond", false},
      {"Iowa", "Ohio", false},
      // A digit off is another number, and a short word one letter off another word.
      {"13", "12", false},
      {"1788", "1787", false},
      {"05", "5", false},
      {"4", "3", false},
      {"Bay", "Big", false},
      {"Ohi", "Ohio", true},
      {"Oho", "Ohio", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNearMiss(c.typed, c.expected), c.near_miss) << c.typed << " / " << c.expected;
  }
}

// For kind 3 the value alone does not decide: 10 and 21 are refused, yet 23 and 456 pass. Kind 4
// stops just above 60, so 60.5 is already too much, while text such as "Texas" passes. Kind 5 has
// a gap: 59 and 1601 pass, 60 and 1600 do not.
TEST(AnswerCheckingTest, CheckAnswerRange) {
  const struct {
    int kind;
    std::string typed;
    std::string message;
  } cases[] = {
      {3, "9", ""},
      {3, "1", ""},
      {3, "23", ""},
      {3, "456", ""},
      {3, "0", "NUMBER RANGE ERROR"},
      {3, "10", "NUMBER RANGE ERROR"},
      {3, "21", "NUMBER RANGE ERROR"},
      {3, "Pacific", "NUMBER RANGE ERROR"},
      {4, "60", ""},
      {4, "61", "RANK NOT EVEN CLOSE"},
      {4, "60.5", "RANK NOT EVEN CLOSE"},
      {4, "Texas", ""},
      {4, "48abc", ""},
      {5, "59", ""},
      {5, "60", "DATE OR RANK NOT EVEN CLOSE"},
      {5, "1600", "DATE OR RANK NOT EVEN CLOSE"},
      {5, "1601", ""},
      {5, "5", ""},
      {1, "1000", ""},
      {2, "0", ""},
      {6, "99", ""},
  };
  for (const auto& c : cases) {
    // The table holds plain integers, so renumbering QuizKind would point these rows at other
    // kinds without a compile error.
    EXPECT_EQ(CheckAnswerRange(static_cast<QuizKind>(c.kind), c.typed), c.message)
        << c.kind << " " << c.typed;
  }
}

// The order of the checks shows where two could apply: a leading blank wins over the slash in "
// /", and the full stop in "Dover.?" wins over the hint. Command characters count only at the end
// of the line, so "/Dover" and "?@x" are answers.
TEST(AnswerCheckingTest, ScreenTypedLine) {
  const struct {
    std::string line;
    TypedLine outcome;
  } cases[] = {
      {"", TypedLine::kReadAgain},       {" Dover", TypedLine::kReadAgain},
      {" /", TypedLine::kReadAgain},     {"St.Paul", TypedLine::kPunctuation},
      {"Bay,", TypedLine::kPunctuation}, {"Dover.?", TypedLine::kPunctuation},
      {"/", TypedLine::kLeave},          {"Dover/", TypedLine::kLeave},
      {"Do\x1b", TypedLine::kLeave},     {"@", TypedLine::kScore},
      {"Dover@", TypedLine::kScore},     {"?", TypedLine::kHint},
      {"Dover?", TypedLine::kHint},      {"/Dover", TypedLine::kAnswer},
      {"?@x", TypedLine::kAnswer},       {"Dover ", TypedLine::kAnswer},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenTypedLine(c.line), c.outcome) << c.line;
}

TEST(AnswerCheckingTest, RankHintsDependOnlyOnPopulationOrArea) {
  const struct {
    int variant;
    int level;
    int state;
    std::string hint;
  } cases[] = {
      {1, 0, 2, "The estimated 1986 population is 11,889,000."},
      {2, 1, 2, "The estimated 1986 population is 11,889,000."},
      {3, 0, 2, "The area is 45,333 square miles."},
      {4, 1, 2, "The area is 45,333 square miles."},
      {1, 0, 17, "The estimated 1986 population is 10,752-,000."},  // figures as stored
  };
  for (const auto& c : cases) {
    // A fresh harness for each case keeps an earlier hint from satisfying the row checks.
    Harness h;
    LoadQuizData(h.program());
    ShowHint(h.console(), h.program().data.state_table[c.state], QuizKind::kRank, c.variant, "4",
             c.level);
    // The text is padded to 77 columns between two border glyphs: the 44 characters of the first
    // hint are followed by 33 blanks. A hint longer than 77 would wrap the unsigned subtraction
    // and make the string constructor throw.
    EXPECT_EQ(h.RowText(16), "\xF9" + c.hint + std::string(77 - c.hint.size(), ' ') + "\xF9");
    EXPECT_EQ(h.RowText(15).substr(0, 11), "\xF9\xF9\xF9\xF9 Hint \xF9");
  }
}

}  // namespace
}  // namespace volandra
