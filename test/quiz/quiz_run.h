#pragma once
// A quiz played on the scripted machine from the menu's hand-over. The script is built question
// by question: each step replays it from the start with the same seed, so a test can read what
// the seed drew for the question now waiting before it types the answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "support/harness.h"
#include "support/memory_record.h"

namespace volandra {

// The tables the quiz reads, filled as at start-up, and all 50 states in play.
void LoadQuizData(Program& program);

// A line that answers the expected text right although the entry refuses punctuation.
std::string AnswerableForm(std::string_view expected);
// A line that passes the plausibility check of the kind and is always wrong.
std::string WrongAnswer(int kind, std::string_view expected);
// A line that is wrong by a slip of typing (a trailing blank), or for a region, which the check
// turns away with one, wrong.
std::string SlipAnswer(int kind, std::string_view expected);

struct QuizRun {
  // The quiz's kind by number: 1 to 7 as the main menu offers them, 8 the map quiz.
  int choice = 1;
  std::uint64_t seed = 7;
  bool music = true;
  bool colour = true;
  int state_limit = 50;
  // The keys after the intro's Enter.
  std::vector<std::string> keys = {};
  // A study record that starts with these totals (and practice from it), or none.
  std::optional<RecordTotals> record = std::nullopt;
  bool practice = false;

  struct Played {
    std::unique_ptr<Harness> harness;
    std::unique_ptr<MemoryRecord> record = nullptr;
    bool finished = false;
  };
  // Runs the quiz with the keys so far.
  Played Play() const;
  // The quiz state while the question now on screen waits for its line.
  QuizState Next() const;

  QuizRun& Type(std::string_view line);  // the line's keys and Enter
  QuizRun& Key(const std::string& key);
  // Answers the waiting question right (and passes the praise's Enter pause when `pass_pause`).
  QuizRun& AnswerRight(bool pass_pause = true);
  // Answers the waiting question wrongly and declines the review.
  QuizRun& AnswerWrong();
  // Answers the waiting question with a slip (SlipAnswer), declining the review unless
  // `stay_at_review`.
  QuizRun& AnswerWithSlip(bool stay_at_review = false);
};

}  // namespace volandra
