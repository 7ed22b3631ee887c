/*
 * Plays quizzes from scripted keys on a simulated console and checks the screen, the sounds, the
 * quiz state and the states reported to the host at the moment the keys run out. QuizRun holds the
 * script: Next gives the quiz state at the question now waiting, the answer helpers append keys,
 * and Play runs the script on a harness and tells whether the quiz returned. Since a replay asks
 * the same questions again, a test can look at a question, add the fitting answer and play on. The
 * order matters: Next must be read before the answer is added, or it describes the following
 * question.
 */
#include "quiz/quiz_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/startup_menu.h"
#include "console/console.h"
#include "console/string_helpers.h"
#include "quiz/quiz_run.h"
#include "states/state_summary.h"

namespace volandra {
namespace {

using keys::kEnter;
using keys::kEscape;

// Foreground and background are the same, so text in this attribute cannot be seen. Row 12 has it
// while a question waits.
constexpr std::uint8_t kBlueOnBlue = MakeAttribute(1, 1, false);

// The number brings its own padding, as in " 1", and the score its two decimals, as in "0.67".
std::string StatusLine(const std::string& number, const std::string& score) {
  return " Question " + number + "                  |                          Score: " + score;
}

// Looks for the one tone that marks a wrong answer or a refused line. Music is recorded in the
// same list, so a list with entries does not prove a beep. 0.25 is exact in binary, which makes
// the equality test sound.
bool SoundedBeep(Harness& h) {
  const auto sounds = h.machine().sound.All();
  return std::any_of(sounds.begin(), sounds.end(), [](const ToneEntry& e) {
    return e.frequency_hz == 800 && e.sound_seconds == 0.25;
  });
}

// Rows 13 to 22 as the summary of the state draws them on a screen of its own.
std::vector<std::string> SummaryRows(int state) {
  Harness h;
  LoadQuizData(h.program());
  ShowStateSummary(h.program().console, h.program().data, state);
  std::vector<std::string> rows;
  for (int row = 13; row <= 22; ++row) rows.push_back(h.Row(row));
  return rows;
}

// Row keeps the full width with its trailing blanks, where RowText drops them. A comparison with
// SummaryRows therefore also fails on leftovers to the right of the summary.
std::vector<std::string> Rows13To22(const Harness& h) {
  std::vector<std::string> rows;
  for (int row = 13; row <= 22; ++row) rows.push_back(h.Row(row));
  return rows;
}

TEST(QuizEngineTest, IntroAndItsUnderline) {
  for (const bool colour : {true, false}) {
    for (int choice = 1; choice <= 6; ++choice) {
      // No keys: the quiz stops at the intro's Enter pause.
      Harness h;
      LoadQuizData(h.program());
      h.program().console.colour_on = colour;
      ApplyTextColours(h.console());
      ASSERT_FALSE(h.Run([choice](Program& p) {
        ClearScreen(p.console);
        MoveCursor(p.console, 1, 15);
        RunQuiz(p.console, p.data, p.quiz, static_cast<QuizKind>(choice), p.state_limit);
      }));
      // The region intro has its chart above the rule, which moves the rule from row 6 down to row
      // 9.
      const int rule_row = choice == 3 ? 9 : 6;
      EXPECT_EQ(h.RowText(rule_row), std::string(78, '_')) << choice;
      EXPECT_EQ(h.At(rule_row, 1).attribute, MakeAttribute(colour ? 12 : 7, colour ? 1 : 0, false));
      // The rule's own colour must not leak into later text: after it the current attribute is
      // back to foreground 7.
      EXPECT_EQ(h.program().console.screen.CurrentAttribute(),
                MakeAttribute(7, colour ? 1 : 0, false));
      EXPECT_EQ(h.program().quiz.kind, static_cast<QuizKind>(choice));
      EXPECT_FALSE(h.program().quiz.pot_luck);
      if (choice == 3) {
        EXPECT_EQ(h.RowText(5).substr(0, 17), "1 = New England  ");
        EXPECT_EQ(h.RowText(4), "");
      }
    }
  }
  // Choice 1 again, this time for the wording of its intro.
  Harness h;
  LoadQuizData(h.program());
  ASSERT_FALSE(h.Run([](Program& p) {
    MoveCursor(p.console, 1, 15);
    RunQuiz(p.console, p.data, p.quiz, static_cast<QuizKind>(1), p.state_limit);
  }));
  EXPECT_EQ(h.RowText(1), std::string(14, ' ') + "The Name of the State");
  EXPECT_EQ(h.RowText(3), std::string(10, ' ') +
                              " Information concerning each State will be presented at random.");
  EXPECT_EQ(h.RowText(4), " Type in the Name of the State you select.  Use  NO  punctuation.");
}

TEST(QuizEngineTest, QuestionScreenLayout) {
  for (const bool colour : {true, false}) {
    QuizRun run{.choice = 2, .colour = colour};
    const QuizRun::Played played = run.Play();
    ASSERT_FALSE(played.finished);
    Harness& h = *played.harness;
    const QuizState& quiz = h.program().quiz;
    EXPECT_EQ(h.RowText(1), StatusLine(" 1", "0.00"));
    EXPECT_EQ(h.RowText(2), std::string(78, '\xC4'));
    // Each character of the answer gets a mark and each space stays blank, so the marks give away
    // the lengths of the words: an answer like "Santa Fe" shows five marks, a gap and two more.
    // They start at column 25, right above the entry.
    std::string marks = quiz.expected_answer;
    for (char& c : marks) c = c == ' ' ? ' ' : '\x19';
    EXPECT_EQ(h.RowText(8), std::string(24, ' ') + marks);
    EXPECT_EQ(h.RowText(9).substr(0, 13), "Type in your ");
    EXPECT_EQ(h.Row(23), std::string(79, '\xDF') + " ");
    EXPECT_EQ(h.RowText(24),
              "    (</> = Rtn to Menu)   (@ = Score/Review)   (? = Hint)  +  <RETURN>");
    // Row 12 is where praise or consolation will appear. Until then its cells have equal
    // foreground and background, with or without colour.
    EXPECT_EQ(h.At(12, 40).attribute, colour ? kBlueOnBlue : MakeAttribute(0, 0, false));
    EXPECT_EQ(h.program().console.screen.CursorRow(), 9);
    EXPECT_EQ(h.program().console.screen.CursorColumn(), 25);
  }
}

TEST(QuizEngineTest, RightAnswerOfEveryKindIsPraisedAndPausesForEnter) {
  for (int choice = 1; choice <= 6; ++choice) {
    for (const bool music : {true, false}) {
      // Music and colour go on and off together here.
      QuizRun run{.choice = choice, .music = music, .colour = music};
      const QuizState asked = run.Next();
      // Passing false leaves out the Enter that AnswerRight otherwise adds, so the run stops at
      // the pause with the praise still on the screen.
      run.AnswerRight(false);
      QuizRun::Played played = run.Play();
      ASSERT_FALSE(played.finished);
      Harness& h = *played.harness;
      const Program& p = h.program();
      SCOPED_TRACE("choice " + std::to_string(choice) + " expects " + asked.expected_answer);
      EXPECT_EQ(p.quiz.correct_count, 1);
      EXPECT_TRUE(p.quiz.error_list.empty());
      // The words of the praise are not fixed here; the test checks just the frame of asterisks
      // around them.
      const std::string praise = h.RowText(12);
      EXPECT_EQ(praise.substr(0, 20), std::string(14, ' ') + "  **  ");
      EXPECT_EQ(praise.substr(praise.size() - 3), " **");
      EXPECT_EQ(h.At(12, 15).attribute, MakeAttribute(music ? 15 : 2, 0, true));
      const std::string typed = AnswerableForm(asked.expected_answer);
      EXPECT_EQ(h.RowText(9).substr(23), " " + typed);
      EXPECT_EQ(h.RowText(24), std::string(19, ' ') + "Press the <ENTER> Key to Continue");
      const auto sounds = h.machine().sound.All();
      // With music off a right answer must be silent; with it on there are tones, but not the beep
      // of a wrong answer.
      EXPECT_EQ(sounds.empty(), !music);
      EXPECT_FALSE(SoundedBeep(h));
      // Enter brings the next question with the score of the first.
      run.Key(kEnter);
      played = run.Play();
      EXPECT_EQ(played.harness->RowText(1), StatusLine(" 2", "1.00"));
    }
  }
}

TEST(QuizEngineTest, WrongAnswerOfEveryKindOffersTheReview) {
  for (int choice = 1; choice <= 6; ++choice) {
    QuizRun run{.choice = choice};
    const QuizState asked = run.Next();
    SCOPED_TRACE("choice " + std::to_string(choice) + " expects " + asked.expected_answer);
    // WrongAnswer needs the kind as well as the expected answer, because its line must pass that
    // kind's range check to be judged at all. A refused line would not count as an error.
    run.Type(WrongAnswer(static_cast<int>(asked.kind), asked.expected_answer));
    QuizRun::Played played = run.Play();
    ASSERT_FALSE(played.finished);
    {
      Harness& h = *played.harness;
      EXPECT_TRUE(SoundedBeep(h));
      const std::string consolation = h.RowText(12);
      EXPECT_EQ(consolation.substr(0, 18), std::string(14, ' ') + " ## ");
      EXPECT_TRUE(consolation.ends_with("  - Review Question (Y/N) <N>?")) << consolation;
      // The error is already on the list at the offer, before the player says whether to review
      // it.
      EXPECT_EQ(h.program().quiz.error_list, std::vector<int>{asked.current_state});
      EXPECT_EQ(h.program().quiz.correct_count, 0);
    }
    run.Key("y");
    played = run.Play();
    ASSERT_FALSE(played.finished);
    Harness& h = *played.harness;
    EXPECT_EQ(h.RowText(12),
              std::string(9, ' ') + "\xCD\xCD> The Correct Answer was " + asked.expected_answer);
    EXPECT_EQ(Rows13To22(h), SummaryRows(asked.current_state));
    // The expected answer of a region question is a single digit, so taking '0' from its first
    // character gives the index of the name: '3' becomes 3. Other kinds must leave row 10 empty.
    const std::string region =
        choice == 3 ? h.program().data.region_names[asked.expected_answer[0] - '0'] : "";
    EXPECT_EQ(h.RowText(10), choice == 3 ? std::string(14, ' ') + region : "");
    EXPECT_EQ(h.RowText(24), std::string(19, ' ') + "Press the <ENTER> Key to Continue");
    // After the review's Enter the next question follows at once, scored 0.
    run.Key(kEnter);
    EXPECT_EQ(run.Play().harness->RowText(1), StatusLine(" 2", "0.00"));
  }
}

// The states the quiz has told the host that the screen shows, once the script is used up.
std::vector<int> ShownStates(const QuizRun& run) {
  return run.Play().harness->machine().shown_states.Now();
}

TEST(QuizEngineTest, TheStatesShownBesideTheScreenNeverAnswerAQuestion) {
  // This harness plays no quiz; it is here just for its state table.
  Harness tables;
  LoadQuizData(tables.program());
  // After the answer: the state, or for a region question every state of its region.
  const auto answered = [&tables](const QuizState& asked) {
    if (asked.kind != QuizKind::kRegion) return std::vector<int>{asked.current_state};
    std::vector<int> region;
    for (int state = 1; state <= 50; ++state) {
      // The region number is kept as text and compared with the expected digit as it stands.
      if (tables.program().data.state_table[state].region_number == asked.expected_answer) {
        region.push_back(state);
      }
    }
    // Guards the lookup itself: a region with one state would not show that the whole region is
    // reported.
    EXPECT_GT(region.size(), 1u);
    return region;
  };
  for (int choice = 1; choice <= 6; ++choice) {
    QuizRun run{.choice = choice};
    const QuizState asked = run.Next();
    SCOPED_TRACE("choice " + std::to_string(choice) + " asks about " +
                 std::to_string(asked.current_state));
    EXPECT_EQ(ShownStates(run), std::vector<int>{}) << "while the question waits";
    run.AnswerRight(false);
    EXPECT_EQ(ShownStates(run), answered(asked)) << "after a right answer";
    run.Key(kEnter);
    EXPECT_EQ(ShownStates(run), std::vector<int>{}) << "at the next question";
    const QuizState missed = run.Next();
    run.Type(WrongAnswer(static_cast<int>(missed.kind), missed.expected_answer));
    // The list must stay empty at the offer too, since the states of the answer may appear only
    // once the review is accepted.
    EXPECT_EQ(ShownStates(run), std::vector<int>{}) << "at the offer of the review";
    run.Key("y");
    EXPECT_EQ(ShownStates(run), answered(missed)) << "in the review";
    run.Key(kEnter);
    EXPECT_EQ(ShownStates(run), std::vector<int>{}) << "at the question after the review";
  }
  // The score screen's review of the errors: each state with its summary, none after the last.
  QuizRun run{.choice = 1};
  const int missed = run.Next().current_state;
  run.AnswerWrong().Type("@");
  // The score screen itself reports no state; the first one comes with the first summary.
  EXPECT_EQ(ShownStates(run), std::vector<int>{});
  run.Key("y");
  EXPECT_EQ(ShownStates(run), std::vector<int>{missed});
  run.Key(kEnter);
  const QuizRun::Played played = run.Play();
  EXPECT_TRUE(played.finished);
  EXPECT_EQ(played.harness->machine().shown_states.Now(), std::vector<int>{});
}

TEST(QuizEngineTest, DeclinedReviewGoesOnAtOnceAndErrorsAreListedOnce) {
  // Three states over twelve wrong answers: each state is listed once, at its first error.
  QuizRun run{.choice = 4, .state_limit = 3};
  // Rebuilds the expected list alongside the quiz, adding a state the first time it is missed, so
  // the order is checked as well as the contents.
  std::vector<int> first_errors;
  for (int question = 1; question <= 12; ++question) {
    const QuizState asked = run.Next();
    EXPECT_EQ(asked.question_number, question);
    if (std::find(first_errors.begin(), first_errors.end(), asked.current_state) ==
        first_errors.end()) {
      first_errors.push_back(asked.current_state);
    }
    run.AnswerWrong();
  }
  const QuizState quiz = run.Next();
  EXPECT_EQ(quiz.error_list, first_errors);
  // This needs all three states to come up within the twelve questions.
  EXPECT_EQ(quiz.error_list.size(), 3u);
  EXPECT_EQ(quiz.question_number, 13);
}

TEST(QuizEngineTest, ScoreIsRoundedToTwoDecimals) {
  QuizRun run{.choice = 1};
  run.AnswerRight().AnswerRight().AnswerWrong();
  // Two right out of three is 0.666..., so "0.67" shows rounding where cutting off would give
  // "0.66".
  EXPECT_EQ(run.Play().harness->RowText(1), StatusLine(" 4", "0.67"));
}

TEST(QuizEngineTest, HintsOfTwoLevelsInTheirBox) {
  // One request gives the first hint, two give the second, and a third repeats the second. Capital
  // questions reveal letters of the answer; state questions show the two history texts of the
  // record.
  struct Case {
    int choice;
    int requests;
  };
  for (const Case c : {Case{2, 1}, Case{2, 2}, Case{2, 3}, Case{1, 1}, Case{1, 2}, Case{1, 3}}) {
    QuizRun run{.choice = c.choice};
    const QuizState asked = run.Next();
    for (int i = 0; i < c.requests; ++i) run.Type("?");
    const QuizRun::Played played = run.Play();
    ASSERT_FALSE(played.finished);
    Harness& h = *played.harness;
    const StateRecord& record = h.program().data.state_table[asked.current_state];
    std::string hint;
    if (c.choice == 2) {
      hint = c.requests == 1 ? "The first letter is: " + asked.expected_answer.substr(0, 1)
                             : "The first two letters are: " + asked.expected_answer.substr(0, 2);
    } else {
      hint = "Misc: " + (c.requests == 1 ? record.history_a : record.history_b);
    }
    SCOPED_TRACE(hint);
    // The hint starts in column 2, inside the mark in column 1; the closing mark stands in column
    // 79.
    EXPECT_EQ(h.Row(16).substr(1, hint.size()), hint);
    EXPECT_EQ(h.Row(15).substr(0, 11), "\xF9\xF9\xF9\xF9 Hint \xF9");
    EXPECT_EQ(h.Row(15).substr(70, 9), std::string(9, '\xF9'));
    EXPECT_EQ(h.Row(17).substr(0, 79), std::string(79, '\xF9'));
    EXPECT_EQ(h.Row(16)[0], '\xF9');
    EXPECT_EQ(h.Row(16)[78], '\xF9');
    // The level is 1 after one, two or three requests: it stops there instead of counting on,
    // which is why the third request has no further hint. Asking also leaves the question number
    // alone.
    EXPECT_EQ(h.program().quiz.hint_level, 1);
    EXPECT_EQ(h.program().quiz.question_number, 1);
  }
}

TEST(QuizEngineTest, RightAnswerClearsTheHintBox) {
  QuizRun run{.choice = 2};
  run.Type("?").AnswerRight(false);
  const QuizRun::Played played = run.Play();
  // Rows 15 to 17 are the whole hint box, frame included.
  for (int row = 15; row <= 17; ++row) EXPECT_EQ(played.harness->RowText(row), "") << row;
}

TEST(QuizEngineTest, RejectedLinesAreNotCounted) {
  struct Case {
    int choice;
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {3, "10", "NUMBER RANGE ERROR"},
      {3, "0", "NUMBER RANGE ERROR"},
      {4, "61", "RANK NOT EVEN CLOSE"},
      {5, "60", "DATE OR RANK NOT EVEN CLOSE"},
      {5, "1600", "DATE OR RANK NOT EVEN CLOSE"},
      {2, "St.Paul", "No Punctuation, Please"},
      {6, "Bay,Old Colony", "No Punctuation, Please"},
  };
  for (const Case& c : cases) {
    QuizRun run{.choice = c.choice};
    run.Type(c.line);
    QuizRun::Played played = run.Play();
    ASSERT_FALSE(played.finished);
    EXPECT_EQ(played.harness->RowText(24), "    " + c.message + " + [ENTER] .");
    EXPECT_TRUE(SoundedBeep(*played.harness));
    // Any key, "/" too, goes back to the same entry.
    run.Key("/");
    const QuizState quiz = run.Next();
    EXPECT_EQ(quiz.question_number, 1) << c.line;
    EXPECT_EQ(quiz.correct_count, 0);
    EXPECT_TRUE(quiz.error_list.empty());
    played = run.Play();
    EXPECT_EQ(played.harness->RowText(24), "") << "the legend is not redrawn";
    // The refused text is wiped from column 25 to column 80, 56 cells, so the next line starts on
    // an empty entry.
    EXPECT_EQ(played.harness->Row(9).substr(24), std::string(56, ' '));
  }
  // Lines read again without a word.
  for (const std::string line : {"", " Boston"}) {
    QuizRun run{.choice = 2};
    run.Type(line);
    const QuizState quiz = run.Next();
    EXPECT_EQ(quiz.question_number, 1);
    // The missing beep tells a silent reread from a refusal, as both leave the question number at
    // 1.
    EXPECT_FALSE(SoundedBeep(*run.Play().harness));
  }
}

TEST(QuizEngineTest, PlausibilityMessageResetsTheHintLevel) {
  QuizRun run{.choice = 5};
  run.Type("?").Type("?");
  ASSERT_EQ(run.Next().hint_level, 1);
  // "60" is refused, "x" dismisses the message and "?" asks again. Getting history_a, the first
  // hint, shows that the level went back to 0; without the reset history_b would appear.
  run.Type("60").Key("x").Type("?");
  const QuizRun::Played played = run.Play();
  Harness& h = *played.harness;
  const QuizState& quiz = h.program().quiz;
  const std::string hint = "Misc: " + h.program().data.state_table[quiz.current_state].history_a;
  EXPECT_EQ(h.Row(16).substr(1, hint.size()), hint);
}

TEST(QuizEngineTest, LinesThatEndTheQuiz) {
  // The last character decides: "@" leads to the score screen, while "/" and ESC leave at once.
  // Text typed before it, such as "Boston", is not judged.
  struct Case {
    std::string line;
    bool score_screen;
  };
  for (const Case& c : {Case{"@", true}, Case{"Boston@", true}, Case{"/", false},
                        Case{"Boston/", false}, Case{"Bos" + kEscape, false}}) {
    QuizRun run{.choice = 2};
    run.Type(c.line);
    if (c.line.back() == kEscape[0]) run.keys.pop_back();  // ESC ends the line by itself
    QuizRun::Played played = run.Play();
    EXPECT_EQ(played.finished, !c.score_screen) << c.line;
    if (!c.score_screen) continue;
    Harness& h = *played.harness;
    // The question on the screen has not been answered, so it is missing from the total: 0 out of
    // 0 at question 1.
    EXPECT_EQ(h.RowText(11), std::string(16, ' ') + "You got  0  Correct out of  0 .");
    EXPECT_EQ(h.RowText(12).substr(0, 52),
              std::string(11, ' ') + "Do you wish to Review your Errors? (Y/N)");
    run.Key("y");
    EXPECT_TRUE(run.Play().finished) << "an empty error list ends at once";
  }
}

TEST(QuizEngineTest, SlashAtQuestion51ShowsTheScoreOf50) {
  QuizRun run{.choice = 4, .state_limit = 2};
  // 55 passes the rank check, which refuses 61, yet no state among fifty can have that rank. It is
  // therefore a wrong answer to any question here, with no need to look at what was asked. The "n"
  // declines the review.
  for (int question = 1; question <= 50; ++question) run.Type("55").Key("n");
  run.Type("/");
  QuizRun::Played played = run.Play();
  ASSERT_FALSE(played.finished);
  EXPECT_EQ(played.harness->program().quiz.question_number, 51);
  // Earlier in a quiz "/" leaves without a score, but at question 51 it brings up the score
  // screen. Question 51 is unanswered, so the total is 50.
  EXPECT_EQ(played.harness->RowText(11), std::string(16, ' ') + "You got  0  Correct out of  50 .");
  const std::vector<int> errors = played.harness->program().quiz.error_list;
  ASSERT_EQ(errors.size(), 2u);
  // The review of the errors: each summary waits for Enter.
  run.Key("Y");
  played = run.Play();
  // The summaries come in the order in which the states were first missed.
  EXPECT_EQ(Rows13To22(*played.harness), SummaryRows(errors[0]));
  run.Key(kEnter);
  played = run.Play();
  EXPECT_EQ(Rows13To22(*played.harness), SummaryRows(errors[1]));
  run.Key(kEnter);
  EXPECT_TRUE(run.Play().finished);
}

TEST(QuizEngineTest, RightAnswer51EndsTheQuizAtOnceCounting51) {
  QuizRun run{.choice = 1, .state_limit = 5};
  // Twenty-five pairs make 50 questions, 25 of them right. The right answer to question 51 brings
  // the score to 26 out of 51.
  for (int question = 1; question <= 25; ++question) run.AnswerRight().AnswerWrong();
  run.AnswerRight();
  run.keys.pop_back();  // no Enter pause after the last answer
  const QuizRun::Played played = run.Play();
  ASSERT_FALSE(played.finished);
  Harness& h = *played.harness;
  EXPECT_EQ(h.program().quiz.question_number, 51);
  EXPECT_EQ(h.RowText(11), std::string(16, ' ') + "You got  26  Correct out of  51 .");
  EXPECT_EQ(h.RowText(24), "    [/] or [ESC] to Exit or Return to the Menu.");
  run.Key("n");
  EXPECT_TRUE(run.Play().finished);
}

TEST(QuizEngineTest, PotLuckDrawsTheKindForEveryQuestion) {
  // Seeds whose first kind is the region and one whose first kind is not.
  int region_firsts = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Harness h(seed);
    LoadQuizData(h.program());
    ASSERT_FALSE(h.Run([](Program& p) {
      MoveCursor(p.console, 1, 15);
      RunQuiz(p.console, p.data, p.quiz, static_cast<QuizKind>(7), p.state_limit);
    }));
    const int first_kind = static_cast<int>(h.program().quiz.kind);
    region_firsts += first_kind == 3 ? 1 : 0;
    EXPECT_TRUE(h.program().quiz.pot_luck);
    EXPECT_EQ(h.RowText(1), std::string(14, ' ') + "Pot Luck:");
    // The rule follows the drawn kind, on row 9 if the first question is about a region and on row
    // 6 otherwise, although the pot luck intro itself shows no chart.
    EXPECT_EQ(h.RowText(first_kind == 3 ? 9 : 6), std::string(78, '_')) << seed;
    EXPECT_EQ(h.RowText(first_kind == 3 ? 6 : 9), "");
  }
  // Makes sure that the thirty seeds covered both positions of the rule; otherwise one branch
  // above would pass untested.
  EXPECT_GT(region_firsts, 0);
  EXPECT_LT(region_firsts, 30);
  QuizRun run{.choice = 7};
  std::vector<int> kinds;
  for (int question = 1; question <= 15; ++question) {
    const QuizState asked = run.Next();
    kinds.push_back(static_cast<int>(asked.kind));
    const QuizRun::Played played = run.Play();
    // The region chart comes with the region questions only.
    EXPECT_EQ(played.harness->RowText(3).starts_with("1 = New England"),
              asked.kind == QuizKind::kRegion);
    // AnswerRight includes the Enter for the pause, so the next turn of the loop starts at a new
    // question.
    run.AnswerRight();
  }
  std::vector<int> distinct = kinds;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_GE(distinct.size(), 4u) << "kinds drawn anew";
  // All fifteen must be counted, which shows that an answer is judged by the kind drawn for its
  // own question.
  EXPECT_EQ(run.Next().correct_count, 15);
}

TEST(QuizEngineTest, MenuChoiceRunsTheQuizOnTheStatesInPlay) {
  Harness h;
  // Enter passes the opening, "d" and "3" limit the states in play to three, "2" picks the
  // capitals and Enter leaves the intro. "@" then opens the score screen and "n" declines the
  // review.
  h.Keys({kEnter, "d"}).Line("3").Keys({"2", kEnter}).Line("@").Keys({"n"});
  EXPECT_FALSE(h.Run(RunProgram));
  const QuizState& quiz = h.program().quiz;
  EXPECT_EQ(quiz.kind, QuizKind::kCapital);
  EXPECT_EQ(quiz.question_number, 1);
  EXPECT_LE(quiz.current_state, 3);
  // The menu prompt is back after the quiz, so the program, unlike the quiz, is still running when
  // the keys end. That is why Run returns false above.
  EXPECT_EQ(h.RowText(20).substr(0, 62),
            "              Enter your choice (0 to 8, <D>, <S>, or <T>) -->");
}

}  // namespace
}  // namespace volandra
