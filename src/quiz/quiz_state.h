#pragma once
// The quiz in progress; one instance, reset at the start of every quiz.

#include <string>
#include <vector>

namespace volandra {

struct QuizState {
  // Question kind 1 to 6: name, capital, region, population/area rank, statehood, nickname.
  int Kind = 1;
  // Pot Luck draws the kind again for every question.
  bool PotLuck = false;
  // Raised when a question is drawn; 0 before the first.
  int QuestionNumber = 0;
  int CorrectCount = 0;
  // CorrectCount over the answers judged so far.
  double Score = 0;
  // 0: the next "?" gets the first hint; 1: the second.
  int HintLevel = 0;
  // States answered wrongly, each once, in the order of their first wrong answer.
  std::vector<int> ErrorList;
  int CurrentState = 1;
  int Variant = 1;
  std::string ExpectedAnswer;
  std::string TypedAnswer;
};

}  // namespace volandra
