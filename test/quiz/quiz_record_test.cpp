// The quiz engine and the study record: the lines a quiz keeps, the screens it leaves as they
// were, and practice asking first what the record says is missed.

#include "quiz/quiz_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/practice_order.h"
#include "quiz/quiz_run.h"
#include "states/state_codes.h"

namespace volandra {
namespace {

const std::array<std::string, 51>& Codes() {
  return PostalCodesByState();
}

int StateOf(const std::string& code) {
  return static_cast<int>(std::find(Codes().begin(), Codes().end(), code) - Codes().begin());
}

std::string Line(const std::string& rest) {
  return std::string(MemoryRecord::kTime) + "\t1\t" + rest + "\n";
}

// Totals of answers in session 1 of the capital quiz: each state's results in order.
RecordTotals CapitalTotals(const std::vector<std::pair<const char*, std::vector<bool>>>& states) {
  RecordTotals totals;
  for (const auto& [code, results] : states) {
    for (const bool right : results) {
      RecordedAnswer answer;
      answer.time = "2026-12-20T10:00:00Z";
      answer.kind = "capital";
      answer.state = code;
      answer.right = right;
      totals.Add(answer);
    }
  }
  return totals;
}

TEST(QuizRecordTest, EachJudgedAnswerIsOneLine) {
  QuizRun run{.choice = 2, .record = RecordTotals{}};
  const std::string first = Codes()[static_cast<std::size_t>(run.Next().current_state)];
  run.AnswerRight();
  const QuizState second = run.Next();
  run.Type("?").Type(WrongAnswer(2, second.expected_answer)).Key("y").Key(keys::kEnter);
  const std::string third = Codes()[static_cast<std::size_t>(run.Next().current_state)];
  run.AnswerWrong();
  // Turned away and left: neither is an answer.
  run.Type("@");
  const QuizRun::Played played = run.Play();
  EXPECT_EQ(played.record->Lines(),
            (std::vector<std::string>{
                Line("capital\t" + first + "\tright"),
                Line("capital\t" + Codes()[static_cast<std::size_t>(second.current_state)] +
                     "\twrong\thint\treview"),
                Line("capital\t" + third + "\twrong")}));

  QuizRun pot_luck{.choice = 7, .record = RecordTotals{}};
  const QuizState drawn = pot_luck.Next();
  pot_luck.AnswerRight();
  EXPECT_EQ(pot_luck.Play().record->Lines(),
            std::vector<std::string>{Line(std::string(RecordKindName(drawn.kind)) + "\t" +
                                          Codes()[static_cast<std::size_t>(drawn.current_state)] +
                                          "\tright\tpot-luck")});
}

// A wrong answer is judged before its review is offered: input that ends at the offer or during
// the review loses no line.
TEST(QuizRecordTest, AWrongAnswerIsKeptWhenTheRunEndsAtItsReview) {
  const struct {
    const char* name;
    std::vector<std::string> keys_after_answer;
    const char* notes;
  } cases[] = {
      {"at the offer", {}, ""},
      {"during the review", {"y"}, "\treview"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QuizRun run{.choice = 2, .record = RecordTotals{}};
    const QuizState first = run.Next();
    run.Type(WrongAnswer(2, first.expected_answer));
    for (const std::string& key : c.keys_after_answer) run.Key(key);
    const QuizRun::Played played = run.Play();
    EXPECT_FALSE(played.finished);
    EXPECT_EQ(played.record->Lines(),
              std::vector<std::string>{Line("capital\t" +
                                            Codes()[static_cast<std::size_t>(first.current_state)] +
                                            "\twrong" + c.notes)});
  }
}

TEST(QuizRecordTest, ScreensAndDrawsAreTheSameWithARecord) {
  QuizRun plain{.choice = 7};
  for (int i = 0; i < 4; ++i) i % 2 == 0 ? plain.AnswerRight() : plain.AnswerWrong();
  QuizRun recorded = plain;
  recorded.record = CapitalTotals({{"VT", {false, false}}});
  const QuizRun::Played a = plain.Play();
  const QuizRun::Played b = recorded.Play();
  EXPECT_EQ(b.record->Lines().size(), 4u);
  EXPECT_EQ(a.harness->ScreenText(), b.harness->ScreenText());
  EXPECT_EQ(a.harness->program().quiz.current_state, b.harness->program().quiz.current_state);
}

TEST(QuizRecordTest, PracticeAsksTheMostMissedFirstAndMovesItUp) {
  const RecordTotals totals =
      CapitalTotals({{"NH", {true, false}}, {"VT", {false, true, false, false}}, {"ME", {true}}});
  for (const std::uint64_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    QuizRun run{.choice = 2, .seed = seed, .record = totals, .practice = true};
    EXPECT_EQ(run.Next().current_state, StateOf("VT"));
    run.AnswerRight();
    EXPECT_EQ(run.Next().current_state, StateOf("NH"));
    const QuizRun::Played played = run.Play();
    EXPECT_EQ(played.record->Totals().Card("capital", "VT").box, 2);
    EXPECT_EQ(played.record->Totals().Card("capital", "VT").Misses(), 3);
    // The same seed asks the same states.
    EXPECT_EQ(run.Play().harness->ScreenText(), played.harness->ScreenText());
  }
}

TEST(QuizRecordTest, PracticeOrderTakesTheLowestDueBoxFirst) {
  // Session 1: AL, DE wrong (DE twice), PA right; session 2: NJ right twice (box 3).
  RecordTotals totals = CapitalTotals({{"DE", {false, false}}, {"PA", {true}}, {"AL", {false}}});
  for (int i = 0; i < 2; ++i) {
    RecordedAnswer answer{"2026-12-21T10:00:00Z", 2, "capital", "NJ", true};
    totals.Add(answer);
  }
  Random random;
  const struct {
    std::int64_t session;
    int limit;
    std::vector<std::string> first;  // the order's first states
    std::size_t size;
  } cases[] = {
      // Box 1 missed (most first), then never asked; PA (box 2) not due until session 3.
      {2, 4, {"DE", "GA"}, 2},  // states 1 to 4: DE PA NJ GA; NJ answered in this session
      {3, 4, {"DE", "GA", "PA"}, 3},
      {6, 50, {"DE", "AL"}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.session);
    const std::vector<int> order =
        PracticeOrder(totals, "capital", Codes(), c.session, c.limit, random);
    ASSERT_EQ(order.size(), c.size);
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_EQ(Codes()[static_cast<std::size_t>(order[i])], c.first[i]) << i;
    }
  }
  const std::vector<int> all = PracticeOrder(totals, "capital", Codes(), 6, 50, random);
  EXPECT_EQ(Codes()[static_cast<std::size_t>(all[48])], "PA");  // box 2 after every box 1 state
  EXPECT_EQ(Codes()[static_cast<std::size_t>(all[49])], "NJ");  // box 3, due in session 6
}

}  // namespace
}  // namespace volandra
