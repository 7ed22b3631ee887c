/*
 * Runs GIFT texts through ReadGiftQuestions and compares the questions, warnings and errors with
 * expected strings. The first test covers what is accepted, the second the title taken from a
 * category, the third the texts refused with an error. Read serves the first and third; the second
 * looks at the result itself, since the described form does not show the title.
 */
#include "exams/gift_questions.h"

#include <gtest/gtest.h>

#include "support/imported_questions.h"

namespace volandra {
namespace {

using Found = std::vector<std::string>;

Found Read(std::string_view gift) {
  return Described(ReadGiftQuestions(TextLines(gift)));
}

TEST(GiftQuestionsTest, MultipleChoiceQuestions) {
  const struct {
    const char* gift;
    // Questions come first, then warnings, so a case with both shows that the warning did not cost
    // the question.
    Found found;
  } cases[] = {
      {"Capital of Alabama? {=Montgomery ~Mobile ~Selma}",
       {"1: Capital of Alabama? = Montgomery ~ Mobile ~ Selma"}},
      // A name, comments, answers on lines of their own, the right one not first.
      {"// the capitals\n::Q1:: Capital of\nAlabama? {\n~Mobile\n=Montgomery\n~Selma\n}\n",
       {"2: Capital of /@3 Alabama? =@5 Montgomery ~@4 Mobile ~@6 Selma"}},
      {"Q1 {=a ~b}\n\n\nQ2 {=c ~d}\n", {"1: Q1 = a ~ b", "4: Q2 = c ~ d"}},
      // Escapes, and the line break that \n makes.
      {"Ratio 1\\:2\\nor \\{x\\}? {=a \\= b ~c\\~d ~e\\\\f}",
       {"1: Ratio 1:2 / or {x}? = a = b ~ c~d ~ e\\f"}},
      // A weight of 100% is right, one below 0 wrong; feedback goes with a warning.
      {"Q {~%100%a #yes ~%-50%b #no ~c ####all}",
       {"1: Q = a ~ b ~ c", "warning 1: the feedback after # is dropped: a test file has none."}},
      // Answers inside the text leave a gap.
      {"The capital is {=Montgomery ~Mobile}, of course.",
       {"1: The capital is _____, of course. = Montgomery ~ Mobile"}},
      {"$CATEGORY: $course$/top/Alabama//Georgia\n\nQ {=a ~b}", {"3: Q = a ~ b"}},
      {"::H::[html]<p>Is <b>this</b> &amp; &#233;?</p><p>Two<br/>lines</p><img src=x>{=<i>a</i> "
       "~b}",
       {"1: Is this & \xC3\xA9? / Two / lines /  = a ~ b",
        "warning 1: an image is dropped: a test file holds text."}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.gift), c.found) << c.gift;
}

TEST(GiftQuestionsTest, TheFirstCategoryNamesTheTest) {
  const ImportedQuestions read =
      ReadGiftQuestions(TextLines("$CATEGORY: $course$/top/Alabama//Georgia\n\nQ {=a ~b}\n\n"
                                  "$CATEGORY: Other\n"));
  // This must stop the test when there is no title, because the next lines dereference it.
  ASSERT_TRUE(read.title);
  EXPECT_EQ(read.title->text, "Alabama/Georgia");
  EXPECT_EQ(read.title->line, 1);
}

TEST(GiftQuestionsTest, OtherKindsOfQuestionAreErrorsAtTheirLines) {
  // The ending shared by the errors for kinds of question that a test cannot hold; the remaining
  // cases spell out their whole message.
  constexpr const char* kOnly = "; a test holds multiple-choice questions only.";
  const struct {
    const char* gift;
    std::string error;
  } cases[] = {
      {"Alabama is a state. {T}", std::string("a true-false question") + kOnly},
      {"Alabama is a state. {FALSE #no}", std::string("a true-false question") + kOnly},
      {"Capital? {=Montgomery =Montgomery AL}",
       std::string("a short-answer question (no wrong answers after ~)") + kOnly},
      {"Match {=a -> b =c -> d =e -> f}", std::string("a matching question") + kOnly},
      {"Essay {}", std::string("an essay question (no answers)") + kOnly},
      {"Year? {#1819:1}", std::string("a numerical question") + kOnly},
      {"Just words.", std::string("a description with no answers") + kOnly},
      {"Two {~%50%a ~%50%b ~c}",
       std::string("an answer is partly right (a weight above 0%)") + kOnly},
      {"Q {=a =b ~c}", "more than one answer is right; a test question has one."},
      {"Q {~a ~b}", "no answer is marked right with =."},
      {"Q {=a ~b} and {=c ~d}",
       "the text holds more than one set of answers; a test question has one."},
      {"Q {=a ~b", "the answers after { are not closed with }."},
      {"::Q Who? {=a ~b}", "the question's name after :: has no closing ::."},
      {"Q {a =b ~c}", "text before the first answer in braces; each answer begins with = or ~."},
  };
  for (const auto& c : cases) {
    // Each stands after a good question and an empty line.
    const std::string gift = std::string("Good {=a ~b}\n\n") + c.gift + "\n";
    EXPECT_EQ(Read(gift), (Found{"1: Good = a ~ b", "error 3: " + c.error})) << c.gift;
  }
}

}  // namespace
}  // namespace volandra
