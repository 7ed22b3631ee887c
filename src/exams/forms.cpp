/*
 * Draws the orders that make up a form, and derives the answer key from a choice order. Orders are
 * vectors whose entry 0 is unused, and the key functions find the right answer by looking for file
 * choice 1 among the shown positions.
 */
#include "exams/forms.h"

#include "console/console.h"
#include "console/string_helpers.h"

namespace volandra {

// Places 1 to n in turn, drawing again while the drawn slot is taken; 0 marks a free one. For n =
// 3, draws of 2, 2, 3, 1 give slots 3, 1, 2. The number of draws varies, so a change here shifts
// whatever the same generator draws next.
void MakeRandomOrder(Random& random, int n, std::vector<int>& slots) {
  slots.assign(static_cast<std::size_t>(n) + 1, 0);
  int* const slot = slots.data();
  for (int i = 1; i <= n; ++i) {
    int k;
    do {
      k = random.Draw(n);
    } while (slot[k] != 0);
    slot[k] = i;
  }
}

std::vector<int> MakeRandomOrder(Random& random, int n) {
  std::vector<int> slots;
  MakeRandomOrder(random, n, slots);
  return slots;
}

std::vector<int> MakeRandomOrder(Console& console, int n) {
  return MakeRandomOrder(console.random, n);
}

std::vector<int> IdentityOrder(int n) {
  std::vector<int> order(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k) order[static_cast<std::size_t>(k)] = k;
  return order;
}

void ShowRandomizingNotice(Console& console, std::string_view header) {
  ClearScreen(console);
  MoveCursor(console, 15, 15);
  PrintText(console, "Test Randomizing for ");
  PrintText(console, header);
}

std::vector<int> ShowRandomizingNotice(Console& console, std::string_view header,
                                       int question_count) {
  ShowRandomizingNotice(console, header);
  return MakeRandomOrder(console, question_count);
}

// Choices shown as 3, 1, 2 give "312"; file choice 10 shows as 0.
std::string ShownOrderDigits(const std::vector<int>& choice_order) {
  std::string digits;
  for (std::size_t j = 1; j < choice_order.size(); ++j) {
    digits += static_cast<char>('0' + choice_order[j] % 10);
  }
  return digits;
}

int RightPosition(const std::vector<int>& choice_order) {
  for (std::size_t j = 1; j < choice_order.size(); ++j) {
    if (choice_order[j] == 1) return static_cast<int>(j);
  }
  // Reached when the order has no choice 1, as with an empty order.
  return 0;
}

char RightLetter(const std::vector<int>& choice_order) {
  return CapitalLetter(RightPosition(choice_order));
}

std::string AnswerKeyLine(int position, const std::vector<int>& choice_order) {
  return NumberWithSign(position) + " " + RightLetter(choice_order) + " " +
         ShownOrderDigits(choice_order);
}

std::vector<ShownLine> ShownQuestionLines(const TestQuestion& question) {
  std::vector<ShownLine> lines;
  for (int k = 1; k <= question.LineCount(); ++k) {
    const std::string& line = question.text_lines[static_cast<std::size_t>(k)];
    if (line.find('\\') == std::string::npos) {
      lines.push_back({line, false});
    } else {
      // The marker's own line still yields an entry; the lines after it are dropped.
      lines.push_back({TextBeforeBackslash(line), true});
      break;
    }
  }
  return lines;
}

}  // namespace volandra
