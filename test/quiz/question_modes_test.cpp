/*
 * Builds quiz questions and intros straight on a simulated console, without the quiz loop, and
 * checks the text on the screen and the answer BuildQuestion returns. The first test takes the
 * whole table of states, kinds and variants and sends each expected answer through the same
 * screening, range check and matching that a typed line must pass. The later tests pin chosen
 * answers, wordings, the region chart and the intros. The cursor has to be set before each draw,
 * because the text starts where it stands.
 */
#include "quiz/question_modes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/console.h"
#include "quiz/answer_checking.h"
#include "quiz/line_screening.h"
#include "quiz/quiz_run.h"

namespace volandra {
namespace {

// The longest line the entry takes at row 9, column 25.
constexpr std::size_t kLongestEntry = 55;

// Every question of every state, kind and variant can be answered right through the entry.
TEST(QuestionModesTest, EveryQuestionCanBeAnsweredRight) {
  Harness h;
  Program& p = h.program();
  LoadQuizData(p);
  for (int state = 1; state <= 50; ++state) {
    for (int kind = 1; kind <= 6; ++kind) {
      for (int variant = 1; variant <= 4; ++variant) {
        // Nickname pairs expect either half at random: draw until both have come.
        std::set<std::string> expected_answers;
        // If both halves are equally likely, the chance that forty draws all give the same one is
        // 1 in 2 to the 39th, so the count below is stable in practice.
        for (int draw = 0; draw < 40; ++draw) {
          MoveCursor(p.console, 4, 5);
          expected_answers.insert(
              BuildQuestion(p.console, p.data, static_cast<QuizKind>(kind), state, variant));
        }
        const std::string& nicknames = p.data.state_table[state].nicknames;
        // Two different answers are allowed just for a nickname entry containing " or ". Anywhere
        // else forty draws must agree, so the set holds one string.
        EXPECT_EQ(expected_answers.size(),
                  kind == 6 && nicknames.find(" or ") != std::string::npos ? 2u : 1u)
            << nicknames;
        for (const std::string& expected : expected_answers) {
          SCOPED_TRACE("state " + std::to_string(state) + " kind " + std::to_string(kind) +
                       " variant " + std::to_string(variant) + " expects '" + expected + "'");
          // An expected answer cannot always be typed as it stands: state 32 expects "St.Paul",
          // but a line with that full stop is turned away as punctuation.
          const std::string line = AnswerableForm(expected);
          EXPECT_EQ(ScreenTypedLine(line), TypedLine::kAnswer);
          EXPECT_EQ(CheckAnswerRange(static_cast<QuizKind>(kind), line), "");
          EXPECT_TRUE(IsCorrectAnswer(line, expected));
          // From column 25, 55 characters end at column 79, one short of the 80-column row.
          EXPECT_LE(line.size(), kLongestEntry);
          if (kind == 3) {
            EXPECT_EQ(expected.size(), 1u);
          }
        }
      }
    }
  }
}

TEST(QuestionModesTest, ExpectedAnswers) {
  // The trailing comments give the raw table text. A rank is the number before the bracket without
  // its padding, so " 4 (11,889)" yields "4", and a date yields its year. Variants 3 and 4 switch
  // the subject: area instead of population for kind 4, year instead of rank for kind 5.
  const struct {
    int kind;
    int state;
    int variant;
    std::string expected;
  } cases[] = {
      {1, 5, 1, "Connecticut"},
      {2, 32, 2, "St.Paul"},
      {3, 31, 4, "9"},
      {4, 2, 1, "4"},  // " 4 (11,889)"
      {4, 3, 2, "9"},  // "9 (7,620)"
      {4, 1, 3, "49"},
      {4, 28, 4, "2"},  // " 2 (267,338)"
      {5, 1, 1, "1"},
      {5, 50, 2, "50"},
      {5, 1, 3, "1787"},
      {5, 41, 4, "1889"},  // "11/8/1889"
      {6, 1, 1, "First State,Diamond"},
      {6, 2, 4, "Keystone"},
  };
  for (const auto& c : cases) {
    Harness h;
    LoadQuizData(h.program());
    MoveCursor(h.console(), 4, 5);
    EXPECT_EQ(BuildQuestion(h.program().console, h.program().data, static_cast<QuizKind>(c.kind),
                            c.state, c.variant),
              c.expected)
        << c.kind << " " << c.state << " " << c.variant;
  }
}

TEST(QuestionModesTest, Wordings) {
  // State 3 with kind 1 and variant 3 appears twice because its question runs over rows 4 and 5.
  // Ranks in that wording keep a width of two, hence "9 " and " 2". Region questions stand on row
  // 7, below their chart.
  const struct {
    int kind;
    int state;
    int variant;
    int row;
    std::string text;
  } cases[] = {
      {1, 5, 1, 4, "    The State Ranked  5  in Statehood is ..."},
      {1, 1, 2, 4, "    Dover is the Capital of which State?"},
      {1, 3, 3, 4, "    What State has a rank of 46 in area & 9  in population"},
      {1, 3, 3, 5, "and State symbols of Eastern Goldfinch/Purple Violet/Red Oak."},
      {1, 28, 3, 4, "    What State has a rank of  2 in area &  3 in population"},
      {1, 1, 4, 4, "    What State has Dover for a Capital?"},
      {2, 1, 1, 4, "    What is the State Capital of Delaware"},
      {2, 1, 2, 4, "    What is the Capital of the First State,Diamond State?"},
      {2, 1, 3, 4, "    Name the Capital of Delaware."},
      {2, 1, 4, 4, "    The Capital of Delaware is ...?"},
      {3, 1, 1, 7, "Delaware is located in which region?"},
      {3, 1, 2, 7, "In which region is Delaware located?"},
      {3, 1, 3, 7, "The Geographic Region of Delaware is ...?"},
      {3, 1, 4, 7, "Name the Geographic Region for Delaware."},
      {4, 1, 1, 4, "    What is the population rank of Delaware?"},
      {4, 1, 2, 4, "    The Population Rank of Delaware is ...?"},
      {4, 1, 3, 4, "    The Area Rank of Delaware is ...?"},
      {4, 1, 4, 4, "    What is the Area Rank of Delaware?"},
      {5, 1, 1, 4, "    What is the Statehood rank of Delaware?"},
      {5, 1, 2, 4, "    The State ranked ... in Statehood sequence is Delaware."},
      {5, 1, 3, 4, "    Delaware gained Statehood in ...?"},
      {5, 1, 4, 4, "    When did Delaware enter the Union?"},
      {6, 1, 1, 4, "    What is the popular name of Delaware?"},
      {6, 1, 2, 4, "    The Nickname for Delaware is ...?"},
      {6, 1, 3, 4, "    ... is the Nickname for Delaware."},
      {6, 1, 4, 4, "    ... is often used as the popular nickname for Delaware."},
  };
  for (const auto& c : cases) {
    Harness h;
    LoadQuizData(h.program());
    MoveCursor(h.console(), 4, 5);
    BuildQuestion(h.program().console, h.program().data, static_cast<QuizKind>(c.kind), c.state,
                  c.variant);
    EXPECT_EQ(h.RowText(c.row), c.text) << c.kind << " " << c.state << " " << c.variant;
  }
}

TEST(QuestionModesTest, RegionQuestionDrawsTheUnderlinedChart) {
  Harness h;
  LoadQuizData(h.program());
  MoveCursor(h.console(), 4, 5);
  BuildQuestion(h.program().console, h.program().data, static_cast<QuizKind>(3), 1, 1);
  // The chart fills rows 3 to 6. The ninth region hangs below the other eight, so the underline is
  // split: 55 marks on row 5, then 15 on row 6 beneath "9 = Pacific".
  EXPECT_EQ(h.RowText(3), "1 = New England   3 = Appalachia    5 = Great Lakes    7 = Mountain");
  EXPECT_EQ(h.RowText(4), "2 = Mid-Atlantic  4 = Southeast     6 = Midwest        8 = Southwest");
  EXPECT_EQ(h.RowText(5), std::string(55, '_') + "9 = Pacific");
  EXPECT_EQ(h.RowText(6), std::string(55, ' ') + std::string(15, '_'));
}

TEST(QuestionModesTest, IntroTexts) {
  const struct {
    int choice;
    std::string heading;
    std::string row4;
  } cases[] = {
      {2, " Guess The Capital:", "  or the Popular Name."},
      {3, " Guess the Geographic Region", ""},
      {4, " Guess the State Rank in Population or Area:", ""},
      {5, " Statehood Date or Rank",
       "(Give the date as year only [ie. 1776], and the Rank as a Number )"},
      {6, " Popular State Nickname", "  You will only be given one if more than one exist."},
      {7, "Pot Luck:", "  Capitals, Dates, Nicknames, & Ranks.  GOOD LUCK!"},
  };
  for (const auto& c : cases) {
    Harness h;
    MoveCursor(h.console(), 1, 15);
    // The return value is the kind to ask first. It equals the choice except for 7, pot luck,
    // where it is drawn from 1 to 6.
    const int kind = static_cast<int>(ShowQuizIntro(h.console(), static_cast<QuizKind>(c.choice)));
    EXPECT_EQ(h.RowText(1), std::string(14, ' ') + c.heading);
    EXPECT_EQ(h.RowText(4), c.row4);
    if (c.choice < 7) {
      EXPECT_EQ(kind, c.choice);
    } else {
      EXPECT_GE(kind, 1);
      EXPECT_LE(kind, 6);
    }
    // The region intro draws its chart from row 5 down, so row 7 has text for choice 3 alone.
    EXPECT_EQ(h.RowText(7).empty(), c.choice != 3);
  }
}

}  // namespace
}  // namespace volandra
