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

// The letter of a version or a choice, counted from 1: 'A' (or 'a') for 1 to 'Z' (or 'z') for 26.
constexpr char CapitalLetter(int n) {
  return static_cast<char>('A' + n - 1);
}
constexpr char SmallLetter(int n) {
  return static_cast<char>('a' + n - 1);
}

// A random permutation of 1..n.
std::vector<int> MakeRandomOrder(Random& random, int n);
// The same into `slots`, whose room is kept from one order to the next.
void MakeRandomOrder(Random& random, int n, std::vector<int>& slots);
std::vector<int> MakeRandomOrder(Console& console, int n);
std::vector<int> IdentityOrder(int n);
// Clears the screen and shows the notice for `header`.
void ShowRandomizingNotice(Console& console, std::string_view header);
// The same, then a new question order drawn from the console's own generator.
std::vector<int> ShowRandomizingNotice(Console& console, std::string_view header,
                                       int question_count);

// The last digit of each shown choice's file number.
std::string ShownOrderDigits(const std::vector<int>& choice_order);
// The position that shows file choice 1, the right answer.
int RightPosition(const std::vector<int>& choice_order);
// CapitalLetter of the right position.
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
