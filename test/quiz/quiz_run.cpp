#include "quiz/quiz_run.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/string_helpers.h"
#include "quiz/quiz_engine.h"
#include "states/state_table.h"

namespace volandra {

void LoadQuizData(Program& program) {
  FillAnswerLabels(program);
  FillTuneTable(program);
  for (int k = 1; k <= 10; ++k) ReadFeedbackWords(program, k);
  LoadStateData(program);
  program.shell.StateLimit = 50;
}

std::string AnswerableForm(std::string_view expected) {
  std::string line(expected);
  for (char& c : line) {
    if (c == '.' || c == ',') c = ' ';
  }
  return line;
}

std::string WrongAnswer(int kind, std::string_view expected) {
  switch (kind) {
    case 3:
      return std::string(1, static_cast<char>('1' + static_cast<int>(NumericValue(expected)) % 9));
    case 4:
    case 5:
      return "55";  // no rank is above 50, every year has four digits
    default:
      return "Nowhere";
  }
}

QuizRun::Played QuizRun::Play() const {
  Played played{std::make_unique<Harness>(seed)};
  Harness& h = *played.harness;
  Program& p = h.program();
  LoadQuizData(p);
  p.shell.StateLimit = state_limit;
  p.shell.MusicOn = music;
  p.shell.ColourOn = colour;
  ApplyTextColours(p);
  h.Keys({keys::kEnter});
  for (const std::string& key : keys) h.Keys({key});
  const int quiz_choice = choice;
  played.finished = h.Run([quiz_choice](Program& program) {
    ClearScreen(program);
    MoveCursor(program, 1, 15);
    RunQuiz(program, quiz_choice);
  });
  return played;
}

QuizState QuizRun::Next() const {
  const Played played = Play();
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
  Type(AnswerableForm(Next().ExpectedAnswer));
  if (pass_pause) keys.push_back(keys::kEnter);
  return *this;
}

QuizRun& QuizRun::AnswerWrong() {
  const QuizState quiz = Next();
  return Type(WrongAnswer(quiz.Kind, quiz.ExpectedAnswer)).Key("n");
}

}  // namespace volandra
