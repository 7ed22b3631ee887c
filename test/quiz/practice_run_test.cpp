// Scripted students practising capitals over several runs of the whole quiz: each types what it
// knows at the question on screen, and the record is carried from one run to the next.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "quiz/quiz_engine.h"
#include "quiz/quiz_run.h"
#include "states/state_codes.h"
#include "support/harness.h"
#include "support/memory_record.h"

namespace volandra {
namespace {

// How a student answers the capital of `state`, asked for the `times`th time in the run.
enum class Reply { kRight, kWrong, kSlip };
using Student = std::function<Reply(int state, int times)>;

struct PractiseRun {
  std::vector<int> asked;  // the states, question by question
  std::string opening;     // the intro's line on what the run practises
  std::string learned;     // the score screen's lines on what moved
  std::string known;
  RecordTotals totals;  // the record after the run
  std::vector<std::string> lines;
};

// One practising capital quiz of `questions` questions on the record `totals`, then "@".
PractiseRun Practise(const RecordTotals& totals, const Student& student, int questions,
                     std::uint64_t seed) {
  Harness h(seed);
  MemoryRecord record(totals);
  h.machine().machine.record = &record;
  h.machine().machine.practice = true;
  LoadQuizData(h.program());
  PractiseRun run;
  std::map<int, int> times;
  const QuizState& quiz = h.program().quiz;
  h.machine().terminal.WhenOutOfKeys([&] {
    if (run.opening.empty()) {
      run.opening = h.RowText(12);
      h.Keys({keys::kEnter});
    } else if (h.RowText(12).find("Do you wish to Review your Errors?") != std::string::npos) {
      // The names learned may take more than a row; what is known comes on the row after.
      run.learned = h.RowText(14);
      for (int row = 15; row <= 22 && run.known.empty(); ++row) {
        if (h.RowText(row).find("known: ") != std::string::npos) run.known = h.RowText(row);
      }
      h.Keys({"n"});
    } else if (h.RowText(12).find("Review Question (Y/N)") != std::string::npos) {
      h.Keys({"n"});
    } else if (h.RowText(24).find("Press the <ENTER> Key") != std::string::npos) {
      h.Keys({keys::kEnter});
    } else if (quiz.question_number > questions) {
      h.Line("@");
    } else {
      run.asked.push_back(quiz.current_state);
      const std::string right = AnswerableForm(quiz.expected_answer);
      switch (student(quiz.current_state, ++times[quiz.current_state])) {
        case Reply::kRight:
          h.Line(right);
          break;
        case Reply::kWrong:
          h.Line("Nowhere");
          break;
        case Reply::kSlip:
          h.Line(right + " ");
          break;
      }
    }
  });
  EXPECT_TRUE(h.Run([](Program& program) {
    RunQuiz(program.console, program.data, program.quiz, QuizKind::kCapital, 50);
  }));
  run.totals = record.Totals();
  run.lines = record.Lines();
  return run;
}

std::string Code(int state) {
  return PostalCodesByState()[static_cast<std::size_t>(state)];
}

// A weak student knows 12 capitals; another he gets right once he has seen it missed in the run,
// and forgets by the next. Five runs of 30 questions.
TEST(PracticeRunTest, AWeakStudentIsAskedHisMissesAgainAmongCardsHeKnows) {
  const auto knows = [](int state) { return state % 4 == 0; };
  const Student weak = [&](int state, int times) {
    return knows(state) || times > 1 ? Reply::kRight : Reply::kWrong;
  };
  RecordTotals totals;
  std::set<int> ever_asked;
  for (int session = 1; session <= 5; ++session) {
    SCOPED_TRACE(session);
    const PractiseRun run = Practise(totals, weak, 30, 10 + session);
    std::map<int, int> times;
    std::map<int, std::size_t> first_asked;
    for (std::size_t i = 0; i < run.asked.size(); ++i) {
      ++times[run.asked[i]];
      first_asked.emplace(run.asked[i], i);
    }
    int known_asked = 0;
    for (const auto& [state, count] : times) {
      const CardTotals before = totals.Card("capital", Code(state));
      const CardTotals after = run.totals.Card("capital", Code(state));
      // One box up at most, and a miss asked again until right (within eight questions, when the
      // run has room for them), then in box 1.
      EXPECT_LE(after.box, before.box + 1) << Code(state);
      if (!knows(state) && first_asked[state] + 9 < run.asked.size()) {
        EXPECT_GE(count, 2) << Code(state);
        EXPECT_EQ(after.box, 1) << Code(state);
      }
      if (before.last_right) ++known_asked;
    }
    // Never misses alone: from the second run on, cards he knows come too.
    if (session > 1) {
      EXPECT_GE(known_asked, 3);
    }
    for (const auto& [state, count] : times) ever_asked.insert(state);
    totals = run.totals;
  }
  EXPECT_EQ(ever_asked.size(), 50u);
}

// A student who knows every capital but slips on some: the slips are near misses, asked again,
// and moved by no box; his boxes climb one a run; the lines say what moved.
TEST(PracticeRunTest, ASlipIsAskedAgainAndTheLinesSayWhatMoved) {
  const Student slipping = [](int state, int times) {
    return state % 5 == 0 && times == 1 ? Reply::kSlip : Reply::kRight;
  };
  RecordTotals totals;
  for (int session = 1; session <= 3; ++session) {
    SCOPED_TRACE(session);
    const PractiseRun run = Practise(totals, slipping, 50, session);
    int near_misses = 0;
    for (const std::string& line : run.lines) {
      if (line.ends_with("\twrong\tnear-miss\n")) ++near_misses;
      EXPECT_FALSE(line.ends_with("\twrong\n")) << line;
    }
    std::map<int, int> times;
    std::map<int, std::size_t> first_asked;
    for (std::size_t i = 0; i < run.asked.size(); ++i) {
      ++times[run.asked[i]];
      first_asked.emplace(run.asked[i], i);
    }
    for (const auto& [state, count] : times) {
      const CardTotals after = run.totals.Card("capital", Code(state));
      if (state % 5 == 0 && first_asked[state] + 9 < run.asked.size()) {
        EXPECT_GE(count, 2) << Code(state);
      }
      EXPECT_LE(after.box, session + 1) << Code(state);
    }
    EXPECT_GT(near_misses, 0);
    // The top boxes are reached in the third run at the earliest.
    if (session < 3) {
      EXPECT_EQ(run.known, "           known: 0 of 50");
    }
    if (session == 3) {
      EXPECT_NE(run.known, "           known: 0 of 50");
    }
    if (session == 1) {
      EXPECT_EQ(run.opening, "      practising 50 new states");
      EXPECT_EQ(run.learned.substr(0, 20), "           learned: ");
      EXPECT_NE(run.learned, "           learned: none");  // the slips, right when asked again
    }
    totals = run.totals;
  }
}

}  // namespace
}  // namespace volandra
