/*
 * Checks the test menu, from its keys through the choice of a state, the file's path and the
 * confirmation, to the load of the test. RunTestMode shows the menu, and ChooseTest asks for the
 * number and path and leaves them in the program's tests. Keys are scripted before a run, and a
 * run that gives false has used them up and is waiting, so the screen can be examined at that
 * point. Most cases take a new Harness, since keys, sounds and choices would otherwise carry over.
 */
#include "exams/exam_menu.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/startup_menu.h"
#include "states/built_in_data.h"
#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

using keys::kEnter;
using keys::kEscape;

// Both texts begin with the four blanks they have on row 24, since PresentedRow takes the row from
// column 1.
constexpr const char* kMenuMessage = "    Type numbers 0-5 only (or [ESC]). + [ENTER] .";
constexpr const char* kNumberMessage = "    Type a number (1-50) or [/][ESC] + [ENTER] .";

// Reads the screen as it was shown at the last wait for a key, which is what the user would be
// looking at.
std::string PresentedRow(Harness& h, int row) {
  return TrimmedRow(h.machine().terminal.LastPresented(), row);
}

class TestMenuTest : public ::testing::Test {
 protected:
  // Only h gets the state data here; a Harness made within a test does not pass through this
  // constructor.
  TestMenuTest() { LoadStateData(h.program().data); }
  Harness h;
};

TEST_F(TestMenuTest, MenuScreenAndItsLeaveKeys) {
  for (const std::string& key : {std::string("0"), std::string("/"), kEscape}) {
    Harness run;
    run.Keys({key});
    EXPECT_TRUE(run.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); })) << key;
    // No key left over means that each of the three left the menu at once.
    EXPECT_EQ(0u, run.machine().terminal.KeysLeft()) << key;
  }
  // With no keys scripted the run stops at the menu itself, whose text and two frames are then
  // read.
  EXPECT_FALSE(h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
  EXPECT_EQ("TEST MENU FOR VOLANDRA", h.Row(3).substr(21, 22));
  EXPECT_EQ(std::string(36, '\xCD'), h.Row(4).substr(19, 36));
  EXPECT_EQ("Choose one of the following by number ...", h.Row(6).substr(12, 41));
  EXPECT_EQ("1 - Display the Test to Screen and Score;", h.Row(8).substr(14, 41));
  EXPECT_EQ("0 - RETURN to the Main Menu.", h.Row(13).substr(14, 28));
  EXPECT_EQ(176, h.At(1, 10).code);
  EXPECT_EQ(176, h.At(15, 65).code);
  EXPECT_EQ(248, h.At(17, 20).code);
  EXPECT_EQ(248, h.At(19, 55).code);
  EXPECT_EQ("Select one (0-5) -->", h.Row(18).substr(24, 20));
}

TEST_F(TestMenuTest, WrongMenuKeysGetTheMessageAndTheMenuStays) {
  // The first run stops at the message. The second shows that a key, here x, dismisses it and that
  // the menu then takes "0" as usual.
  for (const std::string& key : {std::string("6"), std::string("a"), keys::kUp}) {
    Harness run;
    run.Keys({key});
    EXPECT_FALSE(run.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
    EXPECT_EQ(kMenuMessage, PresentedRow(run, 24)) << key;
    Harness goes_on;
    goes_on.Keys({key, "x", "0"});
    EXPECT_TRUE(goes_on.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); })) << key;
  }
  // The x only closes the message and is not taken as a choice, so the menu and its own prompt on
  // row 24 are back.
  h.Keys({"7", "x"});
  EXPECT_FALSE(h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
  EXPECT_EQ("TEST MENU FOR VOLANDRA", PresentedRow(h, 3).substr(21, 22));
  EXPECT_EQ("Select one (0-5) -->", PresentedRow(h, 18).substr(24, 20));
  EXPECT_EQ("    [/] or [ESC] to Exit or Return to the Menu.", PresentedRow(h, 24));
}

TEST_F(TestMenuTest, DirectionsComeWithoutAStateAndEnterBringsTheMenuBack) {
  // The directions need no state: the run is already waiting on their page after one key.
  h.Keys({"5"});
  EXPECT_FALSE(h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
  EXPECT_EQ("   The purpose of this section is to provide 20 +/- multiple-choice",
            PresentedRow(h, 2));
  EXPECT_EQ(" forms and answer keys on disk for each test for later editing.", PresentedRow(h, 13));
  EXPECT_EQ(std::vector<double>{0.5}, h.machine().clock.Pauses());
  Harness back;
  back.Keys({"5", kEnter, "0"});
  EXPECT_TRUE(back.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
}

TEST_F(TestMenuTest, StateListOfPostalCodes) {
  EXPECT_FALSE(h.Run(ChooseTest));
  // The list runs down its columns, ten states to each on rows 2 to 11: number 11 starts the
  // second column and 50 ends the fifth.
  EXPECT_EQ(" 1 . AL", h.Row(2).substr(3, 7));
  EXPECT_EQ(" 11 . HI", h.Row(2).substr(17, 8));
  EXPECT_EQ(" 50 . WY", h.Row(11).substr(65, 8));
  EXPECT_EQ(4, h.At(1, 1).code);
  EXPECT_EQ(4, h.At(12, 79).code);
  EXPECT_EQ(249, h.At(16, 67).code);
  EXPECT_EQ(250, h.At(20, 55).code);
  EXPECT_EQ("Select the STATE by number (1-50) & press <ENTER>? ", h.Row(15).substr(2, 51));
}

// The leading number counts, so "5x" is 5, and anything outside 1 to 50 gets the message.
TEST_F(TestMenuTest, NumberEntries) {
  const struct {
    const char* entry;
    int list_number;  // 0: the message
  } cases[] = {{"1", 1},   {"50", 50}, {"5x", 5}, {"0", 0}, {"51", 0},
               {"abc", 0}, {"123", 0}, {".5", 0}, {"-1", 0}};
  for (const auto& c : cases) {
    Harness run;
    run.Line(c.entry);
    // A good number is followed by the path, left empty here, and the confirmation; without these
    // keys the run would stop before ChooseTest returns.
    if (c.list_number != 0) run.Line("").Keys({kEnter});
    const bool chosen = run.Run(ChooseTest);
    if (c.list_number != 0) {
      EXPECT_TRUE(chosen) << c.entry;
      EXPECT_EQ(c.list_number, run.program().tests.list_number) << c.entry;
    } else {
      EXPECT_FALSE(chosen) << c.entry;
      EXPECT_EQ(kNumberMessage, PresentedRow(run, 24)) << c.entry;
    }
  }
  // An empty entry asks again without a message; "/" and ESC go back to the menu.
  h.Line("").Line("/");
  // Starts as true so that the false below can only come from ChooseTest.
  bool chosen = true;
  EXPECT_TRUE(h.Run([&](Program& p) { chosen = ChooseTest(p); }));
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(h.machine().sound.All().empty()) << "no message was given";
  h.Keys({kEscape});
  EXPECT_TRUE(h.Run([&](Program& p) { chosen = ChooseTest(p); }));
  EXPECT_FALSE(chosen);
}

// An empty entry stands for drive A and a single letter for that drive. Anything else goes
// straight in front of the file name, so a folder has to bring its own closing separator:
// "C:\TESTS" gives "C:\TESTSAL.TST".
TEST_F(TestMenuTest, PathEntriesAndTheConfirmation) {
  const struct {
    const char* entry;
    const char* path;
  } paths[] = {{"", "A:AL.TST"},
               {"B", "B:AL.TST"},
               {"C:\\TESTS\\", "C:\\TESTS\\AL.TST"},
               {"C:\\TESTS", "C:\\TESTSAL.TST"},
               {"tests/", "tests/AL.TST"}};
  for (const auto& c : paths) {
    Harness run;
    run.Line("1").Line(c.entry);
    // The run stops at the question, after its three tones have been queued.
    EXPECT_FALSE(run.Run(ChooseTest));
    EXPECT_EQ(std::string(" Be sure ") + c.path + " is correct?   [ENTER or /]",
              PresentedRow(run, 22));
    EXPECT_EQ((std::vector<ToneEntry>{{500, 5 / 18.2, 0}, {1000, 3 / 18.2, 0}, {800, 5 / 18.2, 0}}),
              run.machine().sound.All());
    Harness confirmed;
    confirmed.Line("1").Line(c.entry).Keys({kEnter});
    EXPECT_TRUE(confirmed.Run(ChooseTest));
    EXPECT_EQ(c.path, confirmed.program().tests.test_file_path);
  }
  // Any key but "/" and ESC confirms, even "n". State 8 is Delaware, hence DE.TST, and after a
  // refusal the path is empty.
  for (const std::string& key :
       {kEnter, std::string("Y"), std::string("n"), std::string("/"), kEscape}) {
    Harness run;
    run.Line("8").Line("B").Keys({key});
    bool chosen = false;
    EXPECT_TRUE(run.Run([&](Program& p) { chosen = ChooseTest(p); }));
    EXPECT_EQ(key != "/" && key != kEscape, chosen) << key;
    EXPECT_EQ(chosen ? "B:DE.TST" : "", run.program().tests.test_file_path) << key;
  }
}

TEST_F(TestMenuTest, APathTypedAheadIsReadAndTheQuestionStaysOnItsRowBehindALongOne) {
  // The B typed ahead is taken as the path, just as if it had been typed at the prompt.
  h.Line("1").TypeDuring("B\r");
  EXPECT_FALSE(h.Run(ChooseTest));
  EXPECT_EQ(" Be sure B:AL.TST is correct?   [ENTER or /]", PresentedRow(h, 22));
  // The longest path that leaves the question on one row with it, then longer ones up to the
  // field's 45 characters: the question stays on row 22, above the prompt rows.
  for (const int typed : {38, 39, 45}) {
    const std::string folder = "C:\\" + std::string(typed - 3, 'D');
    Harness long_path;
    long_path.Line("1").Line(folder);
    EXPECT_FALSE(long_path.Run(ChooseTest));
    if (typed == 38) {
      EXPECT_EQ(" Be sure " + folder + "AL.TST is correct?   [ENTER or /]",
                PresentedRow(long_path, 22));
    } else {
      EXPECT_EQ(" Be sure " + folder + "AL.TST", PresentedRow(long_path, 21)) << typed;
      EXPECT_EQ("  is correct?   [ENTER or /]", PresentedRow(long_path, 22)) << typed;
    }
  }
}

TEST_F(TestMenuTest, AFailedLoadBringsTheStateListBack) {
  h.machine().drives.Put("AK.TST", "Broken,1,4\r\nonly one choice\r\n");
  // The "1" is the menu's choice; the next two lines are the state and an empty path, and Enter
  // confirms.
  h.Keys({"1"}).Line("1").Line("").Keys({kEnter});  // A:AL.TST is not there
  h.Keys({kEnter});                                 // the report
  h.Line("2").Line("B").Keys({kEnter});             // the format breaks
  h.Keys({kEnter});
  // After both failures the run waits at the list of states, not at the menu, so another state can
  // be tried directly.
  EXPECT_FALSE(h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
  EXPECT_EQ(" 1 . AL", PresentedRow(h, 2).substr(3, 7));
  EXPECT_EQ("Select the STATE by number (1-50) & press <ENTER>? ",
            PresentedRow(h, 15).substr(2, 51));
  Harness back;
  // The second Enter closes the report, "/" goes from the list to the menu and "0" leaves it.
  back.Keys({"1"}).Line("1").Line("").Keys({kEnter, kEnter}).Line("/").Keys({"0"});
  EXPECT_TRUE(back.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
}

TEST(TestModeTest, MainMenuChoiceTTakesASampleTestOnTheScreen) {
  // The real sample is read byte for byte, so a change to its title or to its 20 questions must be
  // followed here.
  std::ifstream sample(VOLANDRA_SOURCE_DIR "/samples/AL.TST", std::ios::binary);
  Harness h;
  // The file is stored under its bare name and is found as A:AL.TST, the path that an empty entry
  // gives.
  h.machine().drives.Put("AL.TST", std::string(std::istreambuf_iterator<char>(sample), {}));
  // Enter passes the opening screen, t picks the tests from the main menu and "1" shows one on the
  // screen. The run then stops at the first question.
  h.Keys({kEnter, "t", "1"}).Line("1").Line("").Keys({kEnter});
  EXPECT_FALSE(h.Run(RunProgram));
  EXPECT_EQ(" QUESTION:  1                 CORRECT:  0                   WRONG:  0",
            PresentedRow(h, 1));
  EXPECT_EQ("Alabama - State Facts", h.program().tests.loaded.title);
  EXPECT_EQ(20, h.program().tests.loaded.question_count);

  Harness back;
  back.machine().drives.Put("AL.TST", h.machine().drives.Contents("AL.TST"));
  // The last "/" leaves the test and "0" the test menu. The run still gives false, because the
  // program is waiting at its main menu.
  back.Keys({kEnter, "t", "1"}).Line("1").Line("").Keys({kEnter}).Line("/").Keys({"0"});
  EXPECT_FALSE(back.Run(RunProgram));
  EXPECT_EQ("V O L A N D R A", PresentedRow(back, 2).substr(23, 15)) << "the main menu again";
}

}  // namespace
}  // namespace volandra
