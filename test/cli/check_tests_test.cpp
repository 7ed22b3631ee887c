/*
 * Runs the test file checker on small files written to scripted drives and compares its whole
 * output and its status. The first test gives one file per case and covers the header, the
 * question and choice limits, the line length and the warnings. The second passes several names in
 * one call to show that a bad file does not keep the later ones from being checked. Both rest on
 * the message form: name, line number where there is one, then the error or warning.
 */
#include "cli/check_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/scripted_machine.h"

namespace volandra {
namespace {

// One question of `choices` choices per question.
std::string Question(int choices) {
  std::string text = "\\Q?\\\r\n";
  for (int c = 1; c <= choices; ++c) text += "choice " + std::to_string(c) + "\r\n";
  return text;
}

TEST(CheckTest, TheLinesAndExitCodeOfEachKindOfFile) {
  // One character more than the 73 that fit, the shortest text that draws the width warning. The
  // backslash that opens a question line is not counted.
  const std::string long_text(74, 'x');
  const struct {
    const char* name;
    std::string content;
    // The complete output. Warnings still appear when an error follows them, but the closing
    // summary line is printed only for a file without errors. A line of 65,536 characters gets
    // just a warning, and one of 65,537 is an error.
    std::string lines;
  } cases[] = {
      {"good", "\"Alabama, the Heart of Dixie\",2,4\r\n" + Question(4) + Question(4),
       "T.TST: 2 questions of 4 choices, \"Alabama, the Heart of Dixie\"\n"},
      {"one of one", "T,1,1\r\nA\r\n", "T.TST: 1 question of 1 choice, \"T\"\n"},
      {"ends inside a question", "T,3,4\r\n" + Question(4) + Question(4) + Question(3),
       "T.TST:15: error: question 3 ends after 3 of 4 choices.\n"},
      {"ends on its question lines", "T,1,2\r\n\\Q\\\r\n",
       "T.TST:2: error: question 1 ends after 0 of 2 choices.\n"},
      {"six question lines", "T,1,2\r\n\\1\r\n\\2\r\n\\3\r\n\\4\r\n\\5\r\n\\6\\\r\nA\r\nB\r\n",
       "T.TST:7: error: question 1 has more than 5 question lines.\n"},
      {"count not a number", "T,twenty,4\r\n",
       "T.TST:1: error: the number of questions is missing or not a number (0 to 10000).\n"},
      {"no choice count", "Just a title\r\n",
       "T.TST:1: error: the number of questions is missing or not a number (0 to 10000).\n"},
      {"no choices", "T,1,0\r\n", "T.TST:1: error: the number of choices is 0, not 1 to 26.\n"},
      {"27 choices", "T,1,27\r\n", "T.TST:1: error: the number of choices is 27, not 1 to 26.\n"},
      {"above the question limit", "T,10001,4\r\n",
       "T.TST:1: error: the number of questions is 10001, not 0 to 10000.\n"},
      {"negative", "T,-1,4\r\n",
       "T.TST:1: error: the number of questions is -1, not 0 to 10000.\n"},
      {"a count as long as a line", "T," + std::string(100, '7') + ",4\r\n",
       "T.TST:1: error: the number of questions is 777777777777..., not 0 to 10000.\n"},
      {"empty", "", "T.TST:1: error: the file is empty.\n"},
      {"a line over 64 KiB", "T,1,2\r\nA\r\n" + std::string(65537, 'B') + "\r\n",
       "T.TST:3: error: line 3 is longer than 65,536 characters.\n"},
      {"a first line over 64 KiB", std::string(70000, 'T'),
       "T.TST:1: error: line 1 is longer than 65,536 characters.\n"},
      {"a line of 64 KiB", "T,1,1\r\n" + std::string(65536, 'A') + "\r\n",
       "T.TST:2: warning: choice is 65536 characters; printed and screen lines take 73.\n"
       "T.TST: 1 question of 1 choice, \"T\"\n"},
      {"warnings",
       std::string(49, 'T') + ",1,9\r\n\\" + long_text + "\r\n\\\tQ\\\r\n" + "\tA\r\n" + long_text +
           "\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n",
       "T.TST:1: warning: title is 49 characters; the page header leaves room for 48.\n"
       "T.TST:1: warning: 9 choices per question; the on-screen test shows more than 8 in "
       "columns, with long choices cut short.\n"
       "T.TST:2: warning: question line is 74 characters; printed and screen lines take 73.\n"
       "T.TST:3: warning: question text starts with a tab, which becomes 8 blanks.\n"
       "T.TST:4: warning: choice starts with a tab, which is dropped like a blank.\n"
       "T.TST:5: warning: choice is 74 characters; printed and screen lines take 73.\n"
       "T.TST: 1 question of 9 choices, \"" +
           std::string(49, 'T') + "\"\n"},
      {"warnings before the error", "T,1,2\r\n\tA\r\n",
       "T.TST:2: warning: choice starts with a tab, which is dropped like a blank.\n"
       "T.TST:2: error: question 1 ends after 1 of 2 choices.\n"},
  };
  for (const auto& c : cases) {
    // Fresh drives for each case, since all the cases use the name T.TST.
    ScriptedDrives drives;
    drives.Put("T.TST", c.content);
    std::ostringstream out;
    const int status = CheckTestFiles(drives, {"T.TST"}, out);
    EXPECT_EQ(out.str(), c.lines) << c.name;
    // The status follows from the expected lines: 1 if one of them is an error, 0 for warnings
    // alone.
    EXPECT_EQ(status, c.lines.find(": error: ") == std::string::npos ? 0 : 1) << c.name;
  }
}

TEST(CheckTest, EveryFileIsCheckedAndOneFaultyFileFailsTheRun) {
  ScriptedDrives drives;
  // No questions at all is a valid count, so this file passes.
  drives.Put("GOOD.TST", "G,0,4\r\n");
  drives.Put("BAD.TST", "B,1,2\r\nA\r\n");
  // A folder with the name of a test exists but cannot be read as a file, which gives a different
  // reason from a missing one.
  std::filesystem::create_directories(drives.Folder() / "FOLDER.TST");
  std::ostringstream out;
  // The faulty file comes first, so the later lines show that checking went on. "B:good.tst" finds
  // GOOD.TST whatever its case, and the message repeats the name as it was typed.
  EXPECT_EQ(CheckTestFiles(drives, {"BAD.TST", "MISSING.TST", "B:good.tst", "FOLDER.TST", "C:X.TST"},
                           out),
            1);
  // Each file that cannot be opened says why.
  EXPECT_EQ(out.str(),
            "BAD.TST:2: error: question 1 ends after 1 of 2 choices.\n"
            "MISSING.TST: error: the file cannot be opened: No such file or directory.\n"
            "B:good.tst: 0 questions of 4 choices, \"G\"\n"
            "FOLDER.TST: error: the file cannot be opened: Is a directory.\n"
            "C:X.TST: error: the file cannot be opened: No such file or directory.\n");
}

}  // namespace
}  // namespace volandra
