// The quiz engine and the study record: the lines a quiz keeps, the screens it leaves as they
// were, and practice asking first what the record says is missed.

#include "quiz/quiz_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "quiz/practice_order.h"
#include "quiz/quiz_engine.h"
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

// Every quiz, with right and wrong answers, a slip and a hint, shows and draws the same with a
// record as without: at every step the script stops at, the score screen included.
// A record that notes how many tones had been queued when each answer was kept.
class ToneCountingRecord : public MemoryRecord {
 public:
  explicit ToneCountingRecord(const VirtualSoundQueue& sound) : sound_(sound) {}
  void Keep(RecordedAnswer answer) override {
    tones_at_keep.push_back(sound_.All().size());
    MemoryRecord::Keep(std::move(answer));
  }
  std::vector<std::size_t> tones_at_keep;

 private:
  const VirtualSoundQueue& sound_;
};

// A right answer is kept before its praise's tune, in which an ending signal may end the run (the
// tune fills the queue, and the program waits there, not for a key).
TEST(QuizRecordTest, ARightAnswerIsKeptBeforeItsPraiseTune) {
  const QuizRun quiz{.choice = 2};
  const std::string answer = AnswerableForm(quiz.Next().expected_answer);
  Harness h(quiz.seed);
  ToneCountingRecord record(h.machine().sound);
  h.machine().machine.record = &record;
  Program& p = h.program();
  LoadQuizData(p);
  p.console.music_on = true;
  ApplyTextColours(p.console);
  h.Keys({keys::kEnter}).Line(answer);
  // The run ends at the Enter pause after the praise, which follows its tune.
  EXPECT_FALSE(h.Run([](Program& program) {
    ClearScreen(program.console);
    MoveCursor(program.console, 1, 15);
    RunQuiz(program.console, program.data, program.quiz, QuizKind::kCapital, program.state_limit);
  }));
  ASSERT_EQ(record.tones_at_keep.size(), 1u);
  EXPECT_LT(record.tones_at_keep[0], h.machine().sound.All().size()) << "the tune came first";
}

TEST(QuizRecordTest, ScreensAndDrawsAreTheSameWithARecord) {
  for (int choice = 1; choice <= 7; ++choice) {
    SCOPED_TRACE(choice);
    QuizRun plain{.choice = choice};
    plain.AnswerRight().AnswerWrong().Type("?").AnswerWithSlip(true);
    for (const bool finish : {false, true}) {
      if (finish) plain.Key("n").AnswerRight().Type("@");
      QuizRun recorded = plain;
      recorded.record = CapitalTotals({{"VT", {false, false}}});
      const QuizRun::Played a = plain.Play();
      const QuizRun::Played b = recorded.Play();
      EXPECT_EQ(b.record->Lines().size(), finish ? 4u : 3u);
      EXPECT_EQ(a.harness->ScreenText(), b.harness->ScreenText());
      EXPECT_EQ(a.harness->program().quiz.current_state, b.harness->program().quiz.current_state);
    }
  }
}

// A slip is judged wrong as ever, kept as a near miss, and told as one only when practising.
TEST(QuizRecordTest, ASlipIsANearMissToldOnlyInPractice) {
  for (const bool practice : {false, true}) {
    SCOPED_TRACE(practice);
    QuizRun run{.choice = 2, .record = RecordTotals{}, .practice = practice};
    const QuizState question = run.Next();
    run.AnswerWithSlip(true);
    const QuizRun::Played played = run.Play();
    EXPECT_EQ(played.record->Lines(),
              std::vector<std::string>{
                  Line("capital\t" + Codes()[static_cast<std::size_t>(question.current_state)] +
                       "\twrong\tnear-miss")});
    EXPECT_EQ(played.harness->program().quiz.correct_count, 0);
    EXPECT_EQ(played.harness->RowText(13),
              practice ? "              close: check the spelling" : "");
  }
}

TEST(QuizRecordTest, PracticeAsksTheMostMissedFirstAndMovesItUp) {
  const RecordTotals totals =
      CapitalTotals({{"NH", {true, false}}, {"VT", {false, true, false, false}}, {"ME", {true}}});
  for (const std::uint64_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    QuizRun run{.choice = 2, .seed = seed, .record = totals, .practice = true};
    EXPECT_EQ(run.Next().current_state, StateOf("VT"));
    run.AnswerRight();
    // A state never asked comes between the misses.
    EXPECT_EQ(
        totals.Card("capital", Codes()[static_cast<std::size_t>(run.Next().current_state)]).answers,
        0);
    run.AnswerRight();
    EXPECT_EQ(run.Next().current_state, StateOf("NH"));
    const QuizRun::Played played = run.Play();
    EXPECT_EQ(played.record->Totals().Card("capital", "VT").box, 2);
    EXPECT_EQ(played.record->Totals().Card("capital", "VT").Misses(), 3);
    // The same seed asks the same states.
    EXPECT_EQ(run.Play().harness->ScreenText(), played.harness->ScreenText());
  }
}

// A practising run of `questions` questions of the capital quiz in `session`, the student
// answering right the states `knows` says; the states it asks, by postal code. The answers go into
// `totals` as the record keeps them.
std::vector<std::string> PracticeRunOf(RecordTotals& totals, std::int64_t session, int limit,
                                       int questions, const std::function<bool(int)>& knows,
                                       Random& random) {
  PracticeRun run;
  std::vector<std::string> asked;
  for (int question = 1; question <= questions; ++question) {
    const int state =
        NextPracticeState(totals, "capital", Codes(), session, limit, question, run, random);
    const std::string& code = Codes()[static_cast<std::size_t>(state)];
    asked.push_back(code);
    RecordedAnswer answer{"2026-12-22T10:00:00Z", session, "capital", code, knows(state)};
    NotePracticeAnswer(run, "capital", state, question, answer.right, totals.Card("capital", code));
    totals.Add(answer);
  }
  return asked;
}

// The score screen of a practising quiz says what moved: the states learned and those known.
TEST(QuizRecordTest, PracticeEndsWithWhatWasLearnedAndKnown) {
  RecordTotals totals = CapitalTotals({{"VT", {false}}, {"OH", {false}}});
  for (int session = 1; session <= 3; ++session) {
    totals.Add({"2026-12-20T10:00:00Z", session, "capital", "ME", true});
  }
  QuizRun run{.choice = 2, .seed = 3, .record = totals, .practice = true};
  for (int i = 0; i < 3; ++i) run.AnswerRight();
  run.Type("@");
  const QuizRun::Played played = run.Play();
  const std::string learned = played.harness->RowText(14);
  EXPECT_TRUE(learned == "           learned: Vermont, Ohio" ||
              learned == "           learned: Ohio, Vermont")
      << played.harness->ScreenText();
  EXPECT_EQ(played.harness->RowText(15), "           known: 1 of 50");  // Maine, in box 4

  QuizRun plain = run;
  plain.practice = false;
  EXPECT_EQ(plain.Play().harness->RowText(14), "");
}

TEST(QuizRecordTest, PracticeOrderTakesTheLowestDueBoxFirst) {
  // Session 1: AL, DE wrong (DE twice), PA right; session 2: NJ right twice (box 2: one box a
  // session).
  RecordTotals totals = CapitalTotals({{"DE", {false, false}}, {"PA", {true}}, {"AL", {false}}});
  for (int i = 0; i < 2; ++i) {
    RecordedAnswer answer{"2026-12-21T10:00:00Z", 2, "capital", "NJ", true};
    totals.Add(answer);
  }
  EXPECT_EQ(totals.Card("capital", "NJ").box, 2);
  Random random;
  const struct {
    std::int64_t session;
    int limit;
    std::vector<std::string> first;  // the states asked first, each answered right
  } cases[] = {
      // States 1 to 4 are DE PA NJ GA. Missed first, then never asked; PA (box 2) is not due
      // until session 3 but comes as one due soon; NJ was answered in this session.
      {2, 4, {"DE", "GA", "PA"}},
      {3, 4, {"DE", "GA", "PA", "NJ"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.session);
    RecordTotals run_totals = totals;
    const std::vector<std::string> asked = PracticeRunOf(
        run_totals, c.session, c.limit, static_cast<int>(c.first.size()), [](int) { return true; },
        random);
    EXPECT_EQ(asked, c.first);
  }
  // In fives: missed, new, missed, new, known.
  RecordTotals run_totals = totals;
  const std::vector<std::string> all = PracticeRunOf(
      run_totals, 6, 50, 10, [](int) { return true; }, random);
  EXPECT_EQ(all[0], "DE");  // most missed first
  EXPECT_EQ(all[2], "AL");
  EXPECT_EQ(all[4], "PA");  // box 2, answered before NJ
  EXPECT_EQ(all[9], "NJ");
  for (const std::size_t fresh : {1, 3, 5, 6, 7, 8}) {
    EXPECT_EQ(totals.Card("capital", all[fresh]).answers, 0) << all[fresh];
  }
}

// A miss comes back a few questions later, again until it is answered right; it then stays in
// box 1 and is not asked again in the run, and no card moves more than one box in a run.
TEST(QuizRecordTest, PracticeAsksAMissAgainUntilRightAndMovesACardOneBoxARun) {
  for (const std::uint64_t seed : {1u, 5u, 9u}) {
    SCOPED_TRACE(seed);
    Random random;
    random.Seed(seed);
    // Known everywhere in box 3, Vermont too; the student slips on Vermont twice, then gets it.
    RecordTotals totals;
    for (int session = 1; session <= 3; ++session) {
      for (int state = 1; state <= 10; ++state) {
        totals.Add({"2026-12-20T10:00:00Z", session, "capital",
                    Codes()[static_cast<std::size_t>(state)], true});
      }
    }
    const int vermont = StateOf("VT");
    int vermont_tries = 0;
    const std::vector<std::string> asked = PracticeRunOf(
        totals, 4, 20, 30, [&](int state) { return state != vermont || ++vermont_tries > 2; },
        random);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < asked.size(); ++i) {
      if (asked[i] == "VT") at.push_back(i);
    }
    // Asked again after its misses (3 questions on, or at the next question of a round that asks
    // a miss), and after the third time only by the filler, once every state was asked.
    ASSERT_GE(at.size(), 3u) << testing::PrintToString(asked);
    const std::size_t gap = kPracticeRetryGap;
    EXPECT_GE(at[1] - at[0], gap);
    EXPECT_LE(at[1] - at[0], gap + 2);
    EXPECT_GE(at[2] - at[1], 2 * gap);
    EXPECT_LE(at[2] - at[1], 2 * gap + 2);
    if (at.size() > 3) {
      EXPECT_GE(at[3], 22u);
    }
    EXPECT_EQ(totals.Card("capital", "VT").box, 1);
    for (int state = 1; state <= 20; ++state) {
      if (state == vermont) continue;
      const CardTotals card = totals.Card("capital", Codes()[static_cast<std::size_t>(state)]);
      // Asked again by the filler once all were asked: never more than one box up.
      EXPECT_EQ(card.box, state <= 10 ? 5 : 2) << Codes()[static_cast<std::size_t>(state)];
    }
  }
}

// A student who misses much, in short runs of 20: no run is made of misses alone, each keeps some
// he knows, and every state comes within six of them, though the misses alone would fill them.
TEST(QuizRecordTest, PracticeMixesMissesWithOthersAndReachesEveryState) {
  Random random;
  RecordTotals totals;
  // He knows the first eight states and no other.
  const auto knows = [](int state) { return state <= 8; };
  std::set<std::string> ever_asked;
  for (int session = 1; session <= 6; ++session) {
    SCOPED_TRACE(session);
    const RecordTotals before = totals;
    const std::vector<std::string> asked = PracticeRunOf(totals, session, 50, 20, knows, random);
    int missed = 0;
    std::set<std::string> known_asked;
    for (std::size_t i = 0; i < asked.size(); ++i) {
      const CardTotals card = before.Card("capital", asked[i]);
      if (card.last_right) known_asked.insert(asked[i]);
      const bool asked_before_in_run =
          std::find(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(i), asked[i]) !=
          asked.begin() + static_cast<std::ptrdiff_t>(i);
      if ((card.answers > 0 && !card.last_right) || asked_before_in_run) ++missed;
      // At every point, at most two of three questions ask a miss.
      EXPECT_LE(3 * missed, 2 * static_cast<int>(i + 1) + 2) << i;
    }
    const auto known_before =
        std::count_if(before.cards.begin(), before.cards.end(),
                      [](const auto& card) { return card.second.last_right; });
    EXPECT_GE(std::ssize(known_asked), std::min<std::ptrdiff_t>(known_before, 3));
    ever_asked.insert(asked.begin(), asked.end());
  }
  EXPECT_EQ(ever_asked.size(), 50u);
}

}  // namespace
}  // namespace volandra
