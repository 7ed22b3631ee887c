/*
 * Plays the on-screen test on a scripted machine and reads back the screen, tones, pauses and
 * study record. Most checks build a ScreenTestRun, which loads a test file, plays the keys given
 * from the very start and stops when they run out. To get one step further, a check adds a key
 * string and builds a new run. This works because the same seed and keys lead to the same question
 * and choice order, so what one run shows can be used as the answer in the next.
 */
#include "exams/on_screen_exam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "exams/exam_menu.h"
#include "states/built_in_data.h"
#include "support/harness.h"
#include "support/memory_record.h"

namespace volandra {
namespace {

using keys::kEnter;

// Shared by the runs whose screens are compared or searched for an answer; a letter read from one
// run is the right one in another only with the same seed.
constexpr std::uint64_t kSeed = 5;

// The first line gives title, questions and choices per question. Question text stands between
// backslashes and may cross a line, as in Question 2; the first choice after it is the right one.
// The words "right" and "wrong" in the choices let RightLetter find the answer after shuffling.
const char* const kFourQuestions =
    "Four questions,4,4\r\n"
    "\\Question 1?\\\r\nright 1\r\nwrong 1a\r\nwrong 1b\r\nwrong 1c\r\n"
    "\\Question 2,\r\n\\ in two lines?\\\r\nright 2\r\nwrong 2a\r\nwrong 2b\r\nwrong 2c\r\n"
    "\\Question 3?\\\r\nright 3\r\nwrong 3a\r\nwrong 3b\r\nwrong 3c\r\n"
    "\\Question 4?\\\r\nright 4\r\nwrong 4a\r\nwrong 4b\r\nwrong 4c\r\n";

// Runs the test mode as main-menu choice T would: the on-screen test of list number 1 from B:,
// then the keys typed.
struct ScreenTestRun {
  // The whole run happens in the constructor, so the settings and the test file must be in place,
  // and all keys queued, before h.Run at its end.
  explicit ScreenTestRun(const std::vector<std::string>& typing, bool music_on = false,
                         bool colour_on = true, const char* test = kFourQuestions)
      : h(kSeed) {
    LoadStateData(h.program().data);
    h.program().console.music_on = music_on;
    h.program().console.colour_on = colour_on;
    h.machine().drives.Put("AL.TST", test);
    // Chooses the on-screen test, list number 1 and drive B, then confirms; the typed answers are
    // queued behind these keys.
    h.Keys({"1"}).Line("1").Line("B").Keys({kEnter});
    for (const std::string& typed : typing) h.Type(typed);
    finished = h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); });
  }
  std::string Row(int row) const { return TrimmedRow(h.machine().terminal.LastPresented(), row); }
  // The letter under which the question on screen has its right answer.
  std::string RightLetter() const {
    // Row 7 holds A, so "right" on row 9 gives C. This fits only tests of four choices that take
    // one row each.
    for (int row = 7; row <= 10; ++row) {
      if (Row(row).find("right") != std::string::npos) return std::string(1, char('A' + row - 7));
    }
    return "?";
  }
  // Gives B only when A is right, so the letter is always one of the choices on screen.
  std::string WrongLetter() const { return RightLetter() == "A" ? "B" : "A"; }
  // The sounds after the confirmation's three tones.
  std::vector<ToneEntry> TestSounds() const {
    std::vector<ToneEntry> sounds = h.machine().sound.All();
    // The min keeps the erase inside the list when a run stopped before three tones had sounded.
    sounds.erase(sounds.begin(), sounds.begin() + std::min<std::size_t>(3, sounds.size()));
    return sounds;
  }

  // Mutable, so that the const readers here, and checks holding a const run, can use h.machine()
  // as a non-const object.
  mutable Harness h;
  // True once RunTestMode has returned, false when the keys ran out while it still waited for one.
  bool finished = false;
};

TEST(ScreenTestTest, AWholeTestWithItsCountsMarksAndSounds) {
  // The orders depend only on the seed and the keys so far, so each answer can be found by
  // looking at the screen the answers before it lead to.
  std::vector<std::string> answers;
  // Holds answers by reference, so each call replays with the keys added since the last one.
  const auto next = [&] { return ScreenTestRun(answers); };
  ScreenTestRun q1 = next();
  ASSERT_FALSE(q1.finished);
  EXPECT_EQ(" QUESTION:  1                 CORRECT:  0                   WRONG:  0", q1.Row(1));
  EXPECT_EQ(std::string(76, '_'), q1.Row(2));
  EXPECT_EQ("Type your Answer by letter (A-D) or / & ENTER.?", q1.Row(15));
  answers.push_back(q1.RightLetter() + "\r");

  ScreenTestRun q2 = next();
  EXPECT_EQ(" QUESTION:  2                 CORRECT:  1                   WRONG:  0", q2.Row(1));
  EXPECT_EQ(std::vector<ToneEntry>{}, q2.TestSounds()) << "music off: no tune";
  // One judged answer gives 0.5 and 3. The list at the end has a further 3 for each of the next
  // two judged answers and no second 0.5, so the rejected letter adds no pause.
  EXPECT_EQ((std::vector<double>{0.5, 3}), q2.h.machine().clock.Pauses());
  answers.push_back("e\r");
  ScreenTestRun rejected = next();
  EXPECT_EQ("    Type letters A, B, C or D [or /] only + [ENTER] .", rejected.Row(24));
  // The message takes one key; without this one it would swallow the letter of the next answer.
  answers.push_back("x");  // ends the message
  ScreenTestRun q2_again = next();
  // A rejected letter is not an answer: the question number and both counts stay as they were.
  EXPECT_EQ(q2.Row(1), q2_again.Row(1));
  EXPECT_EQ(q2.Row(4), q2_again.Row(4));
  EXPECT_EQ(q2.Row(7), q2_again.Row(7)) << "the same choice order";
  answers.push_back(q2.WrongLetter() + "\r");

  ScreenTestRun q3 = next();
  EXPECT_EQ(" QUESTION:  3                 CORRECT:  1                   WRONG:  1", q3.Row(1));
  const std::vector<ToneEntry> sounds = q3.TestSounds();
  // Has to be an ASSERT, as the next check steps back three entries from the end. The tones sound
  // although music is off.
  ASSERT_EQ(1u + 5 + 3, sounds.size()) << "the rejection's beep and tones, then the wrong answer's";
  EXPECT_EQ((std::vector<ToneEntry>{{200, 5 / 18.2, 0}, {150, 4 / 18.2, 0}, {100, 3 / 18.2, 0}}),
            std::vector<ToneEntry>(sounds.end() - 3, sounds.end()));
  answers.push_back(q3.RightLetter() + "\r");

  ScreenTestRun q4 = next();
  EXPECT_EQ(" QUESTION:  4                 CORRECT:  2                   WRONG:  1", q4.Row(1));
  // The slash after the letter ends the test at its last question and leads back to the test menu,
  // where 0 leaves RunTestMode.
  answers.push_back("D/\r");
  answers.push_back("0");  // the test menu again
  ScreenTestRun ended = next();
  EXPECT_TRUE(ended.finished);
  EXPECT_EQ((std::vector<double>{0.5, 3, 3, 3}), ended.h.machine().clock.Pauses())
      << "D/ ends the test without a pause";
}

TEST(ScreenTestTest, AJudgedAnswerShowsTheMarkTheRightAnswerAndItsSound) {
  // The text after the closing backslash, " hidden", must not reach the screen: row 5 ends at the
  // question mark and row 6 is empty.
  const char* const one_right_first =
      "One,1,4\r\n\\Question 2,\r\n\\ in two lines?\\ hidden\r\n"
      "right 2\r\nwrong 2a\r\nwrong 2b\r\nwrong 2c\r\n";
  const ScreenTestRun asked({}, false, true, one_right_first);
  EXPECT_EQ("Question 2,", asked.Row(4));
  EXPECT_EQ(" in two lines?", asked.Row(5));
  EXPECT_EQ("", asked.Row(6));
  const std::string right = asked.RightLetter();
  // The row of the right choice, counted from 1 below row 6: A gives 7, C gives 9.
  const int mark_row = 6 + (right[0] - 'A' + 1);

  for (const bool colour_on : {true, false}) {
    // The right letter read from the unanswered run still holds here, since the colour setting
    // does not change the choice order.
    const ScreenTestRun judged({asked.WrongLetter() + "\r"}, false, colour_on, one_right_first);
    ASSERT_FALSE(judged.finished);
    EXPECT_EQ("Press the <ENTER> Key to Continue", judged.Row(24).substr(19)) << "the last pause";
    const Screen& screen = judged.h.machine().terminal.LastPresented();
    // A wrong letter was typed, yet the mark stands at the right choice.
    EXPECT_EQ("-=>", screen.RowCodes(mark_row).substr(0, 3));
    EXPECT_EQ(MakeAttribute(0, colour_on ? 4 : 7, false), screen.At(mark_row, 1).attribute);
    EXPECT_EQ("The Correct answer is: " + right + "] right 2", judged.Row(17));
  }

  // With music on a right answer plays the tune in some octave and length.
  const ScreenTestRun tuned({right + "\r"}, true, true, one_right_first);
  const std::vector<ToneEntry> notes = tuned.TestSounds();
  // Entries of frequency 0 are left out of the count, which is all that stays fixed while octave
  // and length vary.
  EXPECT_EQ(12u, std::count_if(notes.begin(), notes.end(),
                               [](const ToneEntry& e) { return e.frequency_hz > 0; }));
}

TEST(ScreenTestTest, ALongChoiceGoesOnTheNextRowAfterItsLetter) {
  const std::string choice(76, 'c');
  // With a single choice A is sure to be right. After the six columns of "-=>A) " its 76
  // characters would end in column 82, so they start on a row of their own.
  const ScreenTestRun judged({"A\r"}, false, true, ("Long,1,1\r\n\\Q?\\\r\n" + choice).c_str());
  ASSERT_FALSE(judged.finished);
  EXPECT_EQ("-=>A)", judged.Row(7));
  EXPECT_EQ(choice, judged.Row(8));
  EXPECT_EQ("The Correct answer is: A]", judged.Row(17));
  EXPECT_EQ(choice, judged.Row(18)) << "without trailing blanks";
}

TEST(ScreenTestTest, LongChoicesStayWholeAboveThePromptOrAreCutToTheirRows) {
  // A row holds 73 characters of a choice after the six columns of mark and letter, 79 in all;
  // that is where the cut cases end.
  const struct {
    const char* name;
    std::size_t length;  // of each choice's text, all of the letter l
    int choices;
    std::size_t shown;  // of each choice's text on the screen
  } cases[] = {
      {"long choices push the next down", 100, 2, 100},
      {"long choices that do not fit are cut to their rows", 300, 4, 73},
      {"eight rows of choices, the last whole", 73, 8, 73},
      {"the right answer's line cut above the rows of the Enter prompt", 1000, 2, 73},
  };
  for (const auto& c : cases) {
    std::string test = "Long,1," + std::to_string(c.choices) + "\r\n\\Q?\\\r\n";
    for (int j = 1; j <= c.choices; ++j) {
      // Each choice ends in a letter of its own, so a lost end can be noticed: choice 2 of length
      // 100 is 99 times l, then b.
      test += std::string(c.length - 1, 'l') + char('a' + j - 1) + "\r\n";
    }
    const ScreenTestRun judged({"A\r"}, false, true, test.c_str());
    std::string choice_rows;
    int marks = 0;
    for (int row = 7; row <= 14; ++row) {
      // Rows are joined without a break, so that a choice running over a row's end can be searched
      // as one text.
      choice_rows += judged.Row(row);
      marks += judged.Row(row).starts_with("-=>") ? 1 : 0;
    }
    for (int j = 1; j <= c.choices; ++j) {
      // Row trims trailing blanks, so the blank after the parenthesis is found only if the
      // choice's text starts on the letter's own row.
      const std::string letter = std::string(1, char('A' + j - 1)) + ") ";
      EXPECT_NE(choice_rows.find(letter), std::string::npos) << c.name << ": " << letter;
    }
    // A choice shown whole ends in its own letter, which is no l: 100 shown gives 99 for each of
    // two choices, 198 in all. A cut one has lost that letter: 73 for each of four, 292.
    const std::size_t whole = c.shown == c.length ? 1 : 0;
    EXPECT_EQ(static_cast<std::size_t>(std::count(choice_rows.begin(), choice_rows.end(), 'l')),
              (c.shown - whole) * static_cast<std::size_t>(c.choices))
        << c.name << ": each choice once, whole or cut";
    for (int j = 1; whole == 1 && j <= c.choices; ++j) {
      EXPECT_NE(choice_rows.find(std::string("l") + char('a' + j - 1)), std::string::npos)
          << c.name << ": the end of choice " << j;
    }
    EXPECT_EQ(marks, 1) << c.name << ": the mark on the right choice's row";
    EXPECT_TRUE(judged.Row(1).starts_with(" QUESTION:  1")) << c.name << ": nothing scrolled";
    EXPECT_TRUE(judged.Row(15).starts_with("Type your Answer by letter")) << c.name;
  }
}

TEST(ScreenTestTest, ATestOfSixChoicesTakesEveryLetterItHas) {
  const char* const six = "Six,1,6\r\n\\Q?\\\r\nright\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";
  const ScreenTestRun shown({}, false, true, six);
  EXPECT_EQ("Type your Answer by letter (A-F) or / & ENTER.?", shown.Row(15));
  std::string right;
  for (int row = 7; row <= 12; ++row) {
    // Three blanks stand where the mark goes after judging, so "   C) right" on row 9 gives C.
    if (shown.Row(row) == "   " + std::string(1, char('A' + row - 7)) + ") right") {
      right = std::string(1, char('A' + row - 7));
    }
  }
  // With no letter found, the answered run below would type Enter alone.
  ASSERT_FALSE(right.empty());
  const ScreenTestRun judged({"G\r"}, false, true, six);
  EXPECT_EQ("Type letters A to F [or /] only",
            judged.h.machine().terminal.LastPresented().RowCodes(24).substr(4, 31))
      << "G rejected";
  const ScreenTestRun answered({right + "\r"}, false, true, six);
  EXPECT_EQ(answered.TestSounds().size(), 0u) << "a right answer, music off: no wrong tones";
  const ScreenTestRun left({"F/\r"}, false, true, six);
  EXPECT_EQ("TEST MENU FOR VOLANDRA", left.Row(3).substr(21, 22)) << "F/ ends the test";
}

TEST(ScreenTestTest, EveryChoiceShowsAboveThePromptAndALetterFromAToDOrShownIsTaken) {
  // The prompt never offers less than A-D, even for two choices; from five on it ends at the last
  // choice's letter.
  const struct {
    int choices;
    const char* prompt;
    const char* refusal;
  } cases[] = {
      {2, "(A-D)", "Type letters A, B, C or D [or /] only"},
      {3, "(A-D)", "Type letters A, B, C or D [or /] only"},
      {4, "(A-D)", "Type letters A, B, C or D [or /] only"},
      {5, "(A-E)", "Type letters A to E [or /] only"},
      {9, "(A-I)", "Type letters A to I [or /] only"},
      {26, "(A-Z)", "Type letters A to Z [or /] only"},
  };
  for (const auto& c : cases) {
    std::string test = "Wide,1," + std::to_string(c.choices) + "\r\n\\Q?\\\r\n";
    for (int j = 1; j <= c.choices; ++j) test += "choice " + std::to_string(j) + "\r\n";
    const ScreenTestRun shown({}, false, true, test.c_str());
    EXPECT_EQ("Type your Answer by letter " + std::string(c.prompt) + " or / & ENTER.?",
              shown.Row(15));
    // Takes the number of each choice found. As each letter is found once, a full-sized set means
    // that no choice is missing or shown twice.
    std::set<int> seen;
    for (int j = 1; j <= c.choices; ++j) {
      const std::string label = std::string(1, char('A' + j - 1)) + ") choice ";
      int found = 0;
      for (int row = 7; row <= 14; ++row) {
        // Many choices share rows, 26 of them on eight rows, so the search goes on along the row
        // after each find.
        for (std::size_t at = shown.Row(row).find(label); at != std::string::npos;
             at = shown.Row(row).find(label, at + 1)) {
          ++found;
          seen.insert(std::stoi(shown.Row(row).substr(at + label.size())));
        }
      }
      EXPECT_EQ(found, 1) << c.choices << " choices, letter " << label;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.choices)) << "each choice once";
    EXPECT_EQ("", shown.Row(16)) << c.choices;

    const std::string last(1, char('A' + c.choices - 1));
    const ScreenTestRun judged({last + "\r"}, false, true, test.c_str());
    EXPECT_TRUE(judged.Row(17).starts_with("The Correct answer is: ")) << c.choices;
    if (c.choices < 4) {
      // D stands for no choice of this test: taken, and wrong.
      const ScreenTestRun beyond({"D\r"}, false, true, test.c_str());
      EXPECT_TRUE(beyond.Row(17).starts_with("The Correct answer is: ")) << c.choices;
      EXPECT_EQ(beyond.TestSounds().size(), 3u) << c.choices << " choices: the wrong tones";
    }
    // No letter follows Z, so there is none to refuse.
    if (c.choices == 26) continue;
    // The first letter not taken: E for two choices, because D still counts as an answer, and J
    // for nine.
    const ScreenTestRun refused({std::string(1, char('A' + std::max(4, c.choices))) + "\r"}, false,
                                true, test.c_str());
    EXPECT_EQ("    " + std::string(c.refusal) + " + [ENTER] .", refused.Row(24)) << c.choices;
  }
}

TEST(ScreenTestTest, NoQuestionsGiveTheNoticeThenTheEnterPause) {
  Harness h;
  h.program().tests.loaded.title = "Empty";
  EXPECT_FALSE(h.Run([](Program& p) { RunScreenTest(p.console, p.tests); }));
  const Screen& screen = h.machine().terminal.LastPresented();
  EXPECT_EQ("Test Randomizing for Empty", screen.RowCodes(15).substr(14, 26));
  EXPECT_EQ("Press the <ENTER> Key to Continue", screen.RowCodes(24).substr(19, 33));
  // The second run starts RunScreenTest afresh and needs just this key to return.
  h.Keys({keys::kEnter});
  EXPECT_TRUE(h.Run([](Program& p) { RunScreenTest(p.console, p.tests); }));
}

// With a study record, the test's result is kept once its last answer is judged, or when it is
// left early after an answer; a test left before its first answer keeps nothing.
TEST(ScreenTestTest, TheResultIsKeptInTheStudyRecord) {
  const struct {
    std::vector<std::string> typing;
    std::int64_t answered;
  } cases[] = {
      {{"A\r", "B\r", "C\r", "D\r"}, 4},
      {{"A\r", "/\r"}, 1},
      {{"/\r"}, 0},
  };
  for (const auto& c : cases) {
    // Set up by hand, because ScreenTestRun plays its keys in the constructor and leaves no moment
    // to attach the record.
    Harness h(kSeed);
    MemoryRecord record;
    h.machine().machine.record = &record;
    LoadStateData(h.program().data);
    h.machine().drives.Put("AL.TST", kFourQuestions);
    h.Keys({"1"}).Line("1").Line("B").Keys({kEnter});
    for (const std::string& typed : c.typing) h.Type(typed);
    h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); });
    ASSERT_EQ(record.Lines().size(), c.answered > 0 ? 1u : 0u) << c.answered;
    if (c.answered == 0) continue;
    // The kept line has no header of its own, so one is put before it to make a text the reader
    // can take.
    const RecordReading reading = ReadRecordText(RecordHeaderLine() + record.Lines()[0]);
    ASSERT_EQ(reading.tests.size(), 1u) << record.Lines()[0];
    const TestResult& result = reading.tests[0];
    // The letters are typed without knowing the right ones, so only the sum is certain. The
    // question count stays 4 even when one was answered.
    EXPECT_EQ(result.right + result.wrong, c.answered);
    EXPECT_EQ(result.questions, 4);
    EXPECT_TRUE(result.file.ends_with("AL.TST")) << result.file;
  }
}

}  // namespace
}  // namespace volandra
