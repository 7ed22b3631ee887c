// The line mode (--plain) as a reader or a script uses it, through pipes with TERM=dumb and no
// terminal: a quiz answered wrong and right, the review paged, a search, a test from A: and its
// counts, exam files, the end of input and an output that cannot be written; never an escape
// byte, and the same questions as the screens for the same seed.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "states/built_in_data.h"
#include "support/file_contents.h"
#include "support/plain_session.h"
#include "support/program_session.h"

namespace volandra {
namespace {

using namespace std::chrono_literals;

// The main menu and the test menu both close with this line. A match shows that a menu is
// complete, not which one it is, so the prompt before it is awaited too where that matters.
constexpr const char* kMenuEnd = "[/] or [ESC] to Exit or Return to the Menu.\n";

// The capital of the state a quiz question names, by its name or its nickname: the longest that
// the question holds ("West Virginia", not "Virginia").
std::string CapitalFor(std::string_view question) {
  // Stays empty if the question holds no name or nickname.
  std::string capital;
  std::size_t longest = 0;
  for (int state = 0; state < 50; ++state) {
    // A state's record takes ten items: its name at 0, its capital at 2 and its nickname at 6. For
    // state 3, counted from 0, the name is at kFirstRecordItem + 30 and the capital at + 32.
    const int first = kFirstRecordItem + 10 * state;
    for (const std::string& name : {BuiltInItem(first), BuiltInItem(first + 6)}) {
      // Only a longer match replaces the one held, so the order of the states does not matter:
      // "West Virginia" (13) takes over from "Virginia" (8), never the reverse. An empty item,
      // which would be found in any question, fails on its size.
      if (name.size() > longest && question.find(name) != std::string_view::npos) {
        longest = name.size();
        capital = BuiltInItem(first + 2);
      }
    }
  }
  return capital;
}

// The quiz's answer prompt, whichever of its words it has this time.
bool AtQuizEntry(PlainSession& session) {
  // The words after the common beginning vary, so they are only required to be there. RestOfLine
  // comes second because it reads on from the text just found.
  return session.WaitFor("Type in your ") && !session.RestOfLine().empty();
}

// Past the title to the main menu.
void ToMenu(PlainSession& session) {
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue\n")) << session.Output();
  // An empty line is a bare ENTER; at a prompt with a default in brackets it takes that default.
  session.Send("");
  ASSERT_TRUE(
      session.WaitFor("Enter your choice (0 to 8, <D>, <S>, or <T>)\n" + std::string(kMenuEnd)))
      << session.Output();
}

// From the main menu to the end of the run, which must be a clean one without an escape byte.
void Leave(PlainSession& session) {
  session.Send("0");
  ASSERT_TRUE(session.WaitFor("Are you sure you want to stop? (Y/N) [Y]?\n")) << session.Output();
  session.Send("");
  // The program must have ended before its exit status can be read.
  ASSERT_TRUE(session.WaitForEnd());
  EXPECT_EQ(session.ExitStatus(), 0) << session.Errors();
  EXPECT_NE(session.Output().find("END OF THE STATE REVIEW/QUIZ"), std::string::npos);
  EXPECT_EQ(session.Output().find('\x1B'), std::string::npos) << session.Output();
}

TEST(PlainModeTest, AQuizAnsweredWrongThenRight) {
  PlainSession session;
  session.Start("--seed 3 --sound=none");
  ToMenu(session);
  session.Send("2");
  ASSERT_TRUE(session.WaitFor("Guess The Capital:\n"));
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue\n"));
  session.Send("");
  ASSERT_TRUE(session.WaitFor("Question  1  Score: 0.00\n")) << session.Output();
  // Kept before the next wait, since RestOfLine belongs to the latest text found and the prompt
  // would take its place.
  const std::string first = session.RestOfLine();
  ASSERT_TRUE(AtQuizEntry(session)) << session.Output();
  session.Send("Nowhere");
  // There is no terminal to echo what is typed, so the program writes the answer into its output
  // itself.
  ASSERT_TRUE(session.WaitFor(":  Nowhere\n")) << session.Output();
  ASSERT_TRUE(session.WaitFor("Review Question (Y/N) <N>?\n")) << session.Output();
  // The default is N, so the review of the right answer has to be asked for.
  session.Send("Y");
  // The expected capital is worked out from the question's own words, so the test does not depend
  // on which state the seed draws.
  ASSERT_TRUE(session.WaitFor("The Correct Answer was " + CapitalFor(first) + "\n"))
      << first << "\n"
      << session.Output();
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue\n"));
  session.Send("");

  ASSERT_TRUE(session.WaitFor("Question  2  Score: 0.00\n")) << session.Output();
  const std::string second = session.RestOfLine();
  ASSERT_TRUE(AtQuizEntry(session));
  session.Send(CapitalFor(second));
  // A right answer goes straight on, without the offer to review the question.
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue\n")) << session.Output();
  session.Send("");
  // One right out of two answered: 1 / 2 = 0.50.
  ASSERT_TRUE(session.WaitFor("Question  3  Score: 0.50\n")) << second << "\n" << session.Output();
  ASSERT_TRUE(AtQuizEntry(session));
  session.Send("/");
  ASSERT_TRUE(session.WaitFor(kMenuEnd));
  Leave(session);
}

TEST(PlainModeTest, TheReviewPagedByNamedKeysAndASearch) {
  PlainSession session;
  session.Start("--seed 3 --sound=none");
  ToMenu(session);
  session.Send("8");
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue\n"));
  session.Send("");
  ASSERT_TRUE(session.WaitFor("STATE # 1 : Delaware;")) << session.Output();
  // Keys that a line of text cannot carry are typed as names in braces. This walk uses small
  // letters, capitals and blanks around the name, and each form must work.
  session.Send("{pgdn}");
  ASSERT_TRUE(session.WaitFor("STATE # 2 : Pennsylvania;")) << session.Output();
  session.Send("{END}");
  ASSERT_TRUE(session.WaitFor("STATE # 50 : Hawaii;")) << session.Output();
  session.Send(" {up} ");
  ASSERT_TRUE(session.WaitFor("STATE # 49 : Alaska;")) << session.Output();
  session.Send("{esc}");
  ASSERT_TRUE(session.WaitFor("End of State Data Review.\nPress the <ENTER> Key to Continue\n"))
      << session.Output();
  session.Send("");
  ASSERT_TRUE(session.WaitFor(kMenuEnd));

  session.Send("S");
  ASSERT_TRUE(session.WaitFor("Enter your Choice (1-12 [or /]) ?\n")) << session.Output();
  session.Send("3");
  ASSERT_TRUE(session.WaitFor("Enter the Search Key [20 char. max] ?\n")) << session.Output();
  // A part of the name in capitals is enough for "=" to find Topeka.
  session.Send("TOP");
  ASSERT_TRUE(session.WaitFor("Enter Logic (as =, >, or <) [=] ?\n")) << session.Output();
  session.Send("=");
  ASSERT_TRUE(session.WaitFor("We found Kansas\nIts Capital is Topeka\n")) << session.Output();
  ASSERT_TRUE(session.WaitFor("Do you want the rest of the State digest? (Y/N) [N]\n"));
  session.Send("/");
  ASSERT_TRUE(session.WaitFor(kMenuEnd));
  session.Send("{esc}");
  // The closing line of a menu has just been matched before the Escape, so the main menu is
  // recognised by its own prompt first.
  ASSERT_TRUE(session.WaitFor("Enter your choice (0 to 8, <D>, <S>, or <T>)\n"))
      << session.Output();
  ASSERT_TRUE(session.WaitFor(kMenuEnd));
  Leave(session);
}

// The test menu's way to a loaded sample test, AL.TST from A:, for `item` of the menu.
void LoadAlabama(PlainSession& session, const char* item) {
  session.Send("T");
  ASSERT_TRUE(session.WaitFor("Select one (0-5)\n")) << session.Output();
  session.Send(item);
  ASSERT_TRUE(session.WaitFor("Select the STATE by number (1-50) & press <ENTER>?\n"));
  // This list has its own numbering: 1 is Alabama here, while STATE # 1 in the review is Delaware.
  session.Send("1");
  ASSERT_TRUE(session.WaitFor("Enter the Drive (& Path) [A:] ?\n")) << session.Output();
  session.Send("");
  ASSERT_TRUE(session.WaitFor("Be sure A:AL.TST is correct?  [ENTER or /]\n")) << session.Output();
  session.Send("");
}

TEST(PlainModeTest, ATestFromDriveAIsAnsweredAndCounted) {
  PlainSession session;
  session.Start("--seed 3 --sound=none");
  ToMenu(session);
  LoadAlabama(session, "1");
  // The test keeps its own tally and compares it with the program's. The counts line stands above
  // the question, so it covers the answers before it: after a right first answer it reads 2, 1, 0.
  int right = 0;
  int wrong = 0;
  for (int question = 1; question <= 3; ++question) {
    char counts[64];
    std::snprintf(counts, sizeof counts, "QUESTION:  %d  CORRECT:  %d  WRONG:  %d\n", question,
                  right, wrong);
    ASSERT_TRUE(session.WaitFor(counts)) << session.Output();
    for (const char* letter : {"A) ", "B) ", "C) ", "D) "}) {
      ASSERT_TRUE(session.WaitFor(letter)) << "every choice with its letter";
    }
    ASSERT_TRUE(session.WaitFor("Type your Answer by letter (A-D) or / & ENTER.?\n"));
    // The answer is b each time, in small letters though the prompt says A-D; whether it is right
    // is learned afterwards.
    session.Send("b");
    ASSERT_TRUE(session.WaitFor("Type your Answer by letter (A-D) or / & ENTER.? b\n"));
    // The rest of this line begins with the right letter, such as "B]". The conditional yields the
    // variable itself, so the += raises right or wrong.
    ASSERT_TRUE(session.WaitFor("The Correct answer is: ")) << session.Output();
    (session.RestOfLine().starts_with("B]") ? right : wrong) += 1;
  }
  // After the third answer the totals come once more, now with that answer in them, so right +
  // wrong is 3.
  ASSERT_TRUE(session.WaitFor("CORRECT:  " + std::to_string(right) +
                              "  WRONG:  " + std::to_string(wrong) + "\n"));
  session.Send("/");
  ASSERT_TRUE(session.WaitFor("Select one (0-5)\n" + std::string(kMenuEnd))) << session.Output();
  session.Send("0");
  ASSERT_TRUE(session.WaitFor(kMenuEnd));
  Leave(session);
}

TEST(PlainModeTest, ExamFilesAreThoseOfMakeExamsForTheSameSeed) {
  PlainSession session;
  session.Start("--seed 5 --sound=none");
  ToMenu(session);
  LoadAlabama(session, "3");
  ASSERT_TRUE(session.WaitFor("Correct (Y/N)?\n")) << session.Output();
  session.Send("Y");
  ASSERT_TRUE(session.WaitFor("How many versions do you wish (26 max.) [1] ...?\n"));
  session.Send("2");
  ASSERT_TRUE(session.WaitFor("Do you wish the answer key (Y/N) [N]\n")) << session.Output();
  session.Send("Y");
  ASSERT_TRUE(session.WaitFor("Enter drive on which you wish the test printed [B]\n"));
  // The default drive B leads to the session's own folder, where the forms are looked for below.
  session.Send("");
  ASSERT_TRUE(session.WaitFor("Your exam(s) has been printed.\n")) << session.Output();
  session.Send("");
  ASSERT_TRUE(session.WaitFor("Select one (0-5)\n"));
  session.Send("0");
  ASSERT_TRUE(session.WaitFor(kMenuEnd));
  // The run is ended before the files are read, so they are no longer being written.
  Leave(session);

  // The tool writes forms of the same names, so it gets a folder of its own; in the session's
  // folder it would replace the files to compare with.
  const std::filesystem::path tool = session.folder() / "tool";
  std::filesystem::create_directory(tool);
  // The choices made in the menus, given as options: two forms, the answer key and seed 5. A
  // difference in one of them could change the text of the forms.
  const std::string make = std::string(VOLANDRA_BINARY) +
                           " --make-exams " VOLANDRA_SOURCE_DIR
                           "/samples/AL.TST --forms 2 --key --seed 5 --out '" +
                           tool.string() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  for (const char* form : {"AL_A.EXM", "AL_B.EXM"}) {
    // A form that was not made is reported as missing, not as a difference in contents.
    ASSERT_TRUE(std::filesystem::exists(session.folder() / form)) << form;
    EXPECT_EQ(FileContents(session.folder() / form), FileContents(tool / form)) << form;
  }
}

// The first question of a capital quiz and of the sample test, in the text of the line mode, and
// as the terminal shows them.
TEST(PlainModeTest, TheSameQuestionsAsTheScreensForTheSameSeed) {
  PlainSession plain;
  plain.Start("--seed 11 --sound=none");
  ToMenu(plain);
  plain.Send("2");
  ASSERT_TRUE(plain.WaitFor("Press the <ENTER> Key to Continue\n"));
  plain.Send("");
  ASSERT_TRUE(plain.WaitFor("Question  1  Score: 0.00\n"));
  const std::string quiz_question = plain.RestOfLine();
  ASSERT_TRUE(AtQuizEntry(plain));
  // The quiz is left at its first question here and in the terminal run below. Both must take the
  // same path, because an extra random draw in one of them could change the test that follows.
  plain.Send("/");
  ASSERT_TRUE(plain.WaitFor(kMenuEnd));
  LoadAlabama(plain, "1");
  ASSERT_TRUE(plain.WaitFor("QUESTION:  1  CORRECT:  0  WRONG:  0\n"));
  const std::string test_question = plain.RestOfLine();
  ASSERT_TRUE(plain.WaitFor("A) "));
  const std::string first_choice = plain.RestOfLine();

  ProgramSession screens;
  screens.Start("--seed 11 --sound=none");
  ASSERT_TRUE(screens.At("Press the <ENTER> Key", "Enter"));
  ASSERT_TRUE(screens.At("Enter your choice", "2"));
  ASSERT_TRUE(screens.At("Press the <ENTER> Key", "Enter"));
  ASSERT_TRUE(screens.At("Type in your")) << screens.Screen();
  // The four blanks and the newline tie the match to a whole row, so a question cut short or
  // continued on the screen does not pass.
  EXPECT_NE(screens.Screen().find("    " + quiz_question + "\n"), std::string::npos)
      << quiz_question << "\n"
      << screens.Screen();
  ASSERT_TRUE(screens.At("Type in your", "/ Enter"));
  ASSERT_TRUE(screens.At("Enter your choice", "T"));
  ASSERT_TRUE(screens.At("Select one (0-5)", "1"));
  ASSERT_TRUE(screens.At("Select the STATE by number", "1 Enter"));
  ASSERT_TRUE(screens.At("Enter the Drive", "Enter"));
  ASSERT_TRUE(screens.At("Be sure A:AL.TST is correct?", "Enter"));
  ASSERT_TRUE(screens.At("QUESTION:  1")) << screens.Screen();
  EXPECT_NE(screens.Screen().find(test_question + "\n"), std::string::npos) << screens.Screen();
  EXPECT_NE(screens.Screen().find("   A) " + first_choice + "\n"), std::string::npos)
      << first_choice << "\n"
      << screens.Screen();
}

// A teacher's test with accents on A:, in a UTF-8 locale and in one without UTF-8 (ASCII
// look-alikes, not one byte above 127).
TEST(PlainModeTest, AccentsAreUtf8OrAsciiLookAlikesAsTheLocaleHasThem) {
  // The literals are split after \xA9 because a hex escape takes in every hex digit that follows,
  // and the a of "al" is one. The same holds for the b of "bec" below.
  const struct {
    const char* locale;
    const char* question;
  } cases[] = {{"LC_ALL=C.UTF-8",
                "O\xC3\xB9 est Montr\xC3\xA9"
                "al?\n"},
               {"LC_ALL=C", "Ou est Montreal?\n"}};
  for (const auto& c : cases) {
    PlainSession session;
    // One question with two choices: the header gives the title and the counts 1 and 2, the
    // question stands between backslashes and the choices follow. The stream is a temporary, so
    // the file is closed at the end of this statement, before the program starts.
    std::ofstream(session.folder() / "AL.TST") << "\"Qu\xC3\xA9"
                                                  "bec\",1,2\r\n\\O\xC3\xB9 est Montr\xC3\xA9"
                                                  "al?\\\r\n"
                                                  "Qu\xC3\xA9"
                                                  "bec\r\nOntario\r\n";
    session.Start("--seed 3 --sound=none", c.locale);
    ToMenu(session);
    LoadAlabama(session, "1");
    ASSERT_TRUE(session.WaitFor("QUESTION:  1  CORRECT:  0  WRONG:  0\n")) << session.Output();
    // RestOfLine leaves the newline out, while the expected text has it.
    EXPECT_EQ(session.RestOfLine() + "\n", c.question) << c.locale;
    session.CloseInput();
    ASSERT_TRUE(session.WaitForEnd());
    // As a string_view the text is compared; two char pointers would be compared by address. The
    // UTF-8 case is left out, as its output must hold bytes above 127.
    if (std::string_view(c.locale) == "LC_ALL=C") {
      for (const char byte : session.Output()) {
        ASSERT_LT(static_cast<unsigned char>(byte), 128) << session.Output();
      }
    }
  }
}

TEST(PlainModeTest, TheEndOfInputEndsTheRunCleanly) {
  PlainSession session;
  session.Start("--seed 3 --sound=none");
  ToMenu(session);
  session.Send("2");
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue\n"));
  session.Send("");
  // The input is closed only once the prompt is out, so it ends while the quiz waits for an
  // answer.
  ASSERT_TRUE(AtQuizEntry(session));
  session.CloseInput();
  ASSERT_TRUE(session.WaitForEnd());
  EXPECT_EQ(session.ExitStatus(), 0);
  EXPECT_EQ(session.Errors(), "");
  // The prompt is the last thing written: neither a judgement of an answer nor the closing text
  // follows it.
  EXPECT_TRUE(session.Output().ends_with(":\n")) << "the question's prompt last\n"
                                                 << session.Output();
}

TEST(PlainModeTest, AnOutputThatCannotBeWrittenIsToldAndFails) {
  const TemporaryFolder folder;
  // The input is ENTER for the title, 0 to stop and ENTER for the default Y, a complete run that
  // would otherwise end with 0. Writes to /dev/full fail with "No space left on device". The shell
  // returns the status of the pipeline's last command, which is the program.
  const std::string run = "cd '" + folder.path().string() +
                          "' && printf '\\n0\\n\\n' | TERM=dumb " + VOLANDRA_BINARY +
                          " --plain --sound=none >/dev/full 2>errors.txt";
  const int status = std::system(run.c_str());
  // The exit status has a meaning only if the shell ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(FileContents(folder.path() / "errors.txt"),
            "volandra: cannot write to the standard output: No space left on device\n");
}

}  // namespace
}  // namespace volandra
