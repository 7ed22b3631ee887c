/*
 * Checks the building blocks that printed and on-screen tests share: random orders, answer key
 * lines, the visible part of a question's text, and the randomizing notice. Orders are lists whose
 * entry 0 is a filler 0, so that index p holds the file number shown at position p.
 */
#include "exams/forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/harness.h"

namespace volandra {
namespace {

TEST(TestFormsTest, RandomOrdersArePermutationsAndReachEveryOrder) {
  Harness h(7);
  EXPECT_EQ((std::vector<int>{0, 1}), MakeRandomOrder(h.program().console, 1));
  std::set<std::vector<int>> seen;
  // Four choices have 24 orders, so a thousand draws give about 42 of each. The fixed seed makes
  // the outcome the same on each run.
  for (int draw = 0; draw < 1000; ++draw) {
    std::vector<int> order = MakeRandomOrder(h.program().console, 4);
    ASSERT_EQ(5u, order.size());
    EXPECT_EQ(0, order[0]);
    std::vector<int> sorted(order.begin() + 1, order.end());
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ((std::vector<int>{1, 2, 3, 4}), sorted);
    seen.insert(order);
  }
  EXPECT_EQ(24u, seen.size());
  EXPECT_EQ((std::vector<int>{0}), MakeRandomOrder(h.program().console, 0));
}

TEST(TestFormsTest, KeyLinesRecordTheShownOrder) {
  const std::vector<int> shown{0, 2, 1, 4, 3};
  EXPECT_EQ(" 12 B 2143", AnswerKeyLine(12, shown));
  EXPECT_EQ(" 1 A 1234", AnswerKeyLine(1, IdentityOrder(4)));
  // The right answer is choice 1 of the file. Here it stands third, which gives the letter C.
  EXPECT_EQ(" 3 C 3412", AnswerKeyLine(3, {0, 3, 4, 1, 2}));
  EXPECT_EQ(8, RightPosition({0, 2, 3, 4, 5, 6, 7, 8, 1, 9, 10, 11}));
  // Numbers above 9 leave only their last digit, so the final 10 and 11 appear as 0 and 1.
  EXPECT_EQ("23456781901", ShownOrderDigits({0, 2, 3, 4, 5, 6, 7, 8, 1, 9, 10, 11}));
}

TEST(TestFormsTest, QuestionTextEndsAtTheFirstBackslash) {
  const auto shown = [](std::vector<std::string> lines) {
    TestQuestion question;
    // Appending keeps any entries that a new question already starts with.
    question.text_lines.insert(question.text_lines.end(), lines.begin(), lines.end());
    std::vector<std::string> texts;
    for (const ShownLine& line : ShownQuestionLines(question)) {
      // The bar makes the closing flag visible in the compared text. A lone backslash thus gives
      // "|", an empty line that closes.
      texts.push_back(line.text + (line.closing ? "|" : ""));
    }
    return texts;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ((Lines{"Which state", "is largest?|"}),
            shown({"Which state", "is largest?\\ note\\", "never shown"}));
  EXPECT_EQ((Lines{"|"}), shown({"\\"}));
  EXPECT_EQ((Lines{"no", "marker"}), shown({"no", "marker"}));
  EXPECT_EQ(Lines{}, shown({}));
}

TEST(TestFormsTest, RandomizingNoticeDrawsANewQuestionOrder) {
  Harness h;
  std::vector<int> order = ShowRandomizingNotice(h.console(), "Alabama Form A", 3);
  EXPECT_EQ("              Test Randomizing for Alabama Form A", h.RowText(15));
  // The leading 0 is the smallest entry, so sorting the whole list leaves it in front.
  std::sort(order.begin(), order.end());
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), order);
}

}  // namespace
}  // namespace volandra
