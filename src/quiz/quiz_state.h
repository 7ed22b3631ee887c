#pragma once
// The quiz in progress; one instance, reset at the start of every quiz.

#include <string>
#include <vector>

#include "quiz/quiz_kind.h"

namespace volandra {

struct QuizState {
  // The kind of the question asked; never Pot Luck.
  QuizKind kind = QuizKind::kStateName;
  // Pot Luck draws the kind again for every question.
  bool pot_luck = false;
  // Raised when a question is drawn; 0 before the first.
  int question_number = 0;
  int correct_count = 0;
  // CorrectCount over the answers judged so far.
  double score = 0;
  // 0: the next "?" gets the first hint; 1: the second.
  int hint_level = 0;
  // States answered wrongly, each once, in the order of their first wrong answer.
  std::vector<int> error_list;
  int current_state = 1;
  int variant = 1;
  std::string expected_answer;
  std::string typed_answer;
};

}  // namespace volandra
