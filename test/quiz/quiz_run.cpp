/*
 * Drives whole quizzes from scripted keys. Nothing runs while a script is being built: each step
 * only appends to the key list, and Play replays that list from the start in a fresh harness with
 * the same seed. The answering methods call Next first, which replays the script so far to find
 * the question on screen, then append keys to suit it. Changing the seed, record or settings
 * midway can therefore leave earlier answers meant for other questions.
 */
#include "quiz/quiz_run.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/string_helpers.h"
#include "quiz/map_quiz.h"
#include "quiz/quiz_engine.h"
#include "states/state_table.h"

namespace volandra {

void LoadQuizData(Program& program) {
  FillAnswerLabels(program.data);
  FillTuneTable(program.data);
  for (int k = 1; k <= 10; ++k) ReadFeedbackWords(program.data, k);
  LoadStateData(program.data);
  program.state_limit = 50;
}

std::string AnswerableForm(std::string_view expected) {
  std::string line(expected);
  for (char& c : line) {
    // "St. Paul" becomes "St  Paul": the length stays the same and both spaces are kept.
    if (c == '.' || c == ',') c = ' ';
  }
  return line;
}

std::string WrongAnswer(int kind, std::string_view expected) {
  switch (kind) {
    case 3:
      // Gives a digit that differs from a one-digit answer: 4 gives 5, and 9 wraps to 1.
      return std::string(1, static_cast<char>('1' + static_cast<int>(NumericValue(expected)) % 9));
    case 4:
    case 5:
      return "55";  // no rank is above 50, every year has four digits
    default:
      return "Nowhere";
  }
}

std::string SlipAnswer(int kind, std::string_view expected) {
  return kind == 3 ? WrongAnswer(kind, expected) : AnswerableForm(expected) + " ";
}

QuizRun::Played QuizRun::Play() const {
  Played played{std::make_unique<Harness>(seed)};
  Harness& h = *played.harness;
  if (record) {
    // Each play gets its own copy, so answers kept in one replay do not alter the next. Without a
    // record, practice is ignored.
    played.record = std::make_unique<MemoryRecord>(*record);
    h.machine().machine.record = played.record.get();
    h.machine().machine.practice = practice;
  }
  Program& p = h.program();
  LoadQuizData(p);
  // Must follow LoadQuizData, which sets the limit to 50.
  p.state_limit = state_limit;
  p.console.music_on = music;
  p.console.colour_on = colour;
  ApplyTextColours(p.console);
  h.Keys({keys::kEnter});
  for (const std::string& key : keys) h.Keys({key});
  const int quiz_choice = choice;
  played.finished = h.Run([quiz_choice](Program& program) {
    ClearScreen(program.console);
    MoveCursor(program.console, 1, 15);
    const auto kind = static_cast<QuizKind>(quiz_choice);
    if (kind == QuizKind::kMapName) {
      RunMapQuiz(program.console, program.data, program.quiz, program.state_limit);
    } else {
      RunQuiz(program.console, program.data, program.quiz, kind, program.state_limit);
    }
  });
  return played;
}

QuizState QuizRun::Next() const {
  const Played played = Play();
  // Fails the test if the script has already ended the quiz, as no question is then waiting.
  EXPECT_FALSE(played.finished);
  return played.harness->program().quiz;
}

QuizRun& QuizRun::Type(std::string_view line) {
  for (const char c : line) keys.emplace_back(1, c);
  keys.push_back(keys::kEnter);
  return *this;
}

QuizRun& QuizRun::Key(const std::string& key) {
  keys.push_back(key);
  return *this;
}

QuizRun& QuizRun::AnswerRight(bool pass_pause) {
  Type(AnswerableForm(Next().expected_answer));
  if (pass_pause) keys.push_back(keys::kEnter);
  return *this;
}

QuizRun& QuizRun::AnswerWrong() {
  const QuizState quiz = Next();
  return Type(WrongAnswer(static_cast<int>(quiz.kind), quiz.expected_answer)).Key("n");
}

QuizRun& QuizRun::AnswerWithSlip(bool stay_at_review) {
  const QuizState quiz = Next();
  Type(SlipAnswer(static_cast<int>(quiz.kind), quiz.expected_answer));
  // Staying leaves the run at the review offer; otherwise "n" declines it.
  return stay_at_review ? *this : Key("n");
}

}  // namespace volandra
