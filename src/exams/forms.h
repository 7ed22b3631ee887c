#pragma once
// The forms made from a loaded test: random orders of questions and choices, the answer key line
// that records them, and which question lines are shown. Orders keep an unused entry 0: slot k of
// an order holds the file number shown at position k.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "exams/exam_state.h"
#include "machine/random.h"

namespace volandra {

// A random permutation of 1..n.
std::vector<int> MakeRandomOrder(Random& random, int n);
std::vector<int> MakeRandomOrder(Console& console, int n);
std::vector<int> IdentityOrder(int n);
// Clears the screen, shows the notice for `header` and returns a new question order drawn from
// `random` (the console's own generator when none is given).
std::vector<int> ShowRandomizingNotice(Console& console, Random& random, std::string_view header,
                                       int question_count);
std::vector<int> ShowRandomizingNotice(Console& console, std::string_view header,
                                       int question_count);

// The last digit of each shown choice's file number.
std::string ShownOrderDigits(const std::vector<int>& choice_order);
// The position that shows file choice 1, the right answer.
int RightPosition(const std::vector<int>& choice_order);
// "A" for position 1.
char RightLetter(const std::vector<int>& choice_order);
std::string AnswerKeyLine(int position, const std::vector<int>& choice_order);

struct ShownLine {
  std::string text;
  // The line that held the end marker; only its text before the marker is shown.
  bool closing = false;
};
// The question lines up to the end marker, or all of them when none holds one.
std::vector<ShownLine> ShownQuestionLines(const TestQuestion& question);

}  // namespace volandra
