/*
 * Feeds short Aiken texts to ReadAikenQuestions and compares what comes back with lists of
 * strings. Described writes a question as "1: text = right ~ wrong", headed by its first line's
 * number, and the right answer comes first whatever its letter. A part from a later line carries
 * that line's number after @, and errors follow the questions.
 */
#include "exams/aiken_questions.h"

#include <gtest/gtest.h>

#include "support/imported_questions.h"

namespace volandra {
namespace {

using Found = std::vector<std::string>;

TEST(AikenQuestionsTest, QuestionsAndTheirFaults) {
  const struct {
    const char* aiken;
    Found found;
  } cases[] = {
      {"Capital of Alabama?\nA. Mobile\nB) Montgomery\nC. Selma\nANSWER: B\n",
       {"1: Capital of Alabama? =@3 Montgomery ~@2 Mobile ~@4 Selma"}},
      // Lines of text before the options; no empty line needed between questions.
      {"The capital\nof Alabama?\nA. Mobile\nB. Selma\nanswer: a\nNext?\nA. x\nB. y\nANSWER: B\n",
       {"1: The capital /@2 of Alabama? =@3 Mobile ~@4 Selma", "6: Next? =@8 y ~@7 x"}},
      {"Q?\nA. x\nC. y\nANSWER: A\n", {"error 3: option C stands where B comes next."}},
      {"Q?\nA. x\nB. y\nANSWER: C\n",
       {"error 4: the answer is \"C\", not the letter of an option (A to B)."}},
      {"Q?\nA. x\nB. y\nANSWER: A, B\n",
       {"error 4: more than one answer is right; a test question has one."}},
      {"Q?\nA. x\nB. y\n", {"error 1: the question has no ANSWER: line."}},
      {"Q?\nA. x\nmore text\nB. y\nANSWER: A\nNext?\nA. x\nANSWER: A\n",
       {"6: Next? =@7 x",
        "error 3: a line that is neither an option (\"B. ...\") nor the answer (\"ANSWER: A\")."}},
      {"ANSWER: A\n", {"error 1: an answer line with no question before it."}},
      {"Q?\nANSWER: A\n", {"error 1: the question has no options (\"A. ...\")."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Described(ReadAikenQuestions(TextLines(c.aiken))), c.found) << c.aiken;
  }
}

}  // namespace
}  // namespace volandra
