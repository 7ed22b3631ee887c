/*
 * Runs CheckTestFiles over test files put on scripted drives and compares everything it writes, as
 * well as its exit code, so a changed word, line number or order of messages fails here. The first
 * tests cover the form of a file, its limits and files that cannot be opened. The later ones make
 * one slip at a time in a small well-formed test and run each result both plainly and strictly.
 * The last holds the site's sample tests to the strict check.
 */
#include "cli/check_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "support/scripted_machine.h"

namespace volandra {
namespace {

// One question of `choices` choices per question.
std::string Question(int choices) {
  // The backslash at the start marks a question line and the one at the end closes the question,
  // so the next line is its first choice. Question(4) therefore takes 5 lines of the file.
  std::string text = "\\Q?\\\r\n";
  for (int c = 1; c <= choices; ++c) text += "choice " + std::to_string(c) + "\r\n";
  return text;
}

// The limits are tried from both sides where a line's length counts: 65,536 characters only bring
// a warning, one more is an error. An error ends the file's report without the closing summary
// line, while warnings come before it.
TEST(CheckTest, TheLinesAndExitCodeOfEachKindOfFile) {
  // One character more than the 73 that printed and screen lines take, so it brings the warning
  // with the shortest line that can.
  const std::string long_text(74, 'x');
  const struct {
    const char* name;
    std::string content;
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
    // Fresh drives for each case, so that no file of the case before can be read in its place.
    ScriptedDrives drives;
    drives.Put("T.TST", c.content);
    std::ostringstream out;
    // The check has to run before the text is read, so its exit code is kept for the second
    // comparison.
    const int status = CheckTestFiles(drives, {"T.TST"}, out);
    EXPECT_EQ(out.str(), c.lines) << c.name;
    // The exit code is derived from the expected text: 1 if it holds an error, otherwise 0.
    // Warnings alone leave it at 0 here. The colons keep the word in a title from being taken for
    // a message.
    EXPECT_EQ(status, c.lines.find(": error: ") == std::string::npos ? 0 : 1) << c.name;
  }
}

// The faulty file is named first and the good one in the middle, so the test also shows that a
// failure neither stops the run nor is forgotten when a later file passes.
TEST(CheckTest, EveryFileIsCheckedAndOneFaultyFileFailsTheRun) {
  ScriptedDrives drives;
  // No questions at all is a valid count. The file is asked for below as B:good.tst, which must
  // find it in spite of the drive and the small letters, and the report repeats the name as it was
  // typed.
  drives.Put("GOOD.TST", "G,0,4\r\n");
  drives.Put("BAD.TST", "B,1,2\r\nA\r\n");
  // A folder with a test's name exists but cannot be read as a file, so its reason differs from
  // that of a missing one.
  std::filesystem::create_directories(drives.Folder() / "FOLDER.TST");
  std::ostringstream out;
  EXPECT_EQ(CheckTestFiles(drives,
                           {"BAD.TST", "MISSING.TST", "B:good.tst", "FOLDER.TST", "C:X.TST"}, out),
            1);
  // Each file that cannot be opened says why.
  EXPECT_EQ(out.str(),
            "BAD.TST:2: error: question 1 ends after 1 of 2 choices.\n"
            "MISSING.TST: error: the file cannot be opened: No such file or directory.\n"
            "B:good.tst: 0 questions of 4 choices, \"G\"\n"
            "FOLDER.TST: error: the file cannot be opened: Is a directory.\n"
            "C:X.TST: error: the file cannot be opened: No such file or directory.\n");
}

// A small well-formed test, one line an entry, to make slips in.
std::vector<std::string> TexasLines() {
  return {"\"Texas, the Lone Star State\",4,3",
          "\\What is the capital of Texas?\\",
          "Austin",
          "Dallas",
          "Houston",
          "\\Which river forms part of its border?\\",
          "Rio Grande",
          "Ohio",
          "Hudson",
          "\\When did Texas join the Union?\\",
          "1845",
          "1821",
          "1861",
          "\\What is its nickname?\\",
          "Lone Star State",
          "Sunshine State",
          "Empire State"};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // Every line is ended, the last one too, so entry i of the vector is line i + 1 of the file and
  // no extra line is counted.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The lines with line `number` (from 1) replaced, dropped (nullptr) or preceded by `before`.
std::vector<std::string> Replaced(int number, const char* by) {
  std::vector<std::string> lines = TexasLines();
  const auto at = lines.begin() + (number - 1);
  if (by == nullptr) {
    lines.erase(at);
  } else {
    *at = by;
  }
  return lines;
}

std::vector<std::string> Inserted(int number, const std::string& before) {
  std::vector<std::string> lines = TexasLines();
  // The new line takes the given number and the rest move down, so an empty line put in at 10
  // pushes the last choice to 18.
  lines.insert(lines.begin() + (number - 1), before);
  return lines;
}

std::vector<std::string> Appended(std::initializer_list<std::string> more) {
  std::vector<std::string> lines = TexasLines();
  lines.insert(lines.end(), more);
  return lines;
}

TEST(CheckTest, SlipsThatChangeAFormAreWarnedOfAtTheirLine) {
  const std::string loads = "T.TST: 4 questions of 3 choices, \"Texas, the Lone Star State\"\n";
  const std::string spreadsheet =
      "T.TST:1: warning: line 1 looks like a row of a spreadsheet; it holds the title, the number "
      "of questions and the number of choices, separated by two commas.\n";
  const std::string no_count =
      "T.TST:1: error: the number of questions is missing or not a number (0 to 10000).\n";
  const std::string never_read_17 =
      "T.TST:17: warning: line comes after the last question and is never read.\n";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string output;
  } cases[] = {
      {"well-formed", TexasLines(), loads},
      {"blank lines after the last question", Appended({"", "  "}), loads},
      {"an empty line between questions", Inserted(10, ""),
       "T.TST:10: warning: choice is empty: an empty line is read as a choice.\n"
       "T.TST:18: warning: line comes after the last question and is never read.\n" +
           loads},
      {"a missing choice", Replaced(9, nullptr),
       "T.TST:6: warning: question has 2 of 3 choices: the question line at line 9 stands where "
       "its 3rd choice was expected.\n"
       "T.TST:16: error: question 4 ends after 2 of 3 choices.\n"},
      {"a question line without its leading backslash",
       Replaced(10, "When did Texas join the Union?\\"),
       "T.TST:10: warning: choice looks like a question line, which starts with \\.\n" +
           never_read_17 + loads},
      {"a question line without backslashes", Replaced(10, "When did Texas join the Union?"),
       "T.TST:10: warning: line comes after the 3 choices of the question at line 6, so it is "
       "read as a choice of the next; a question line starts with \\.\n" +
           never_read_17 + loads},
      {"a question line typed with slashes", Replaced(2, "/What is the capital of Texas?/"),
       "T.TST:2: warning: choice looks like a question line, which starts with \\.\n" +
           never_read_17 + loads},
      {"a choice twice", Replaced(5, "austin"),
       "T.TST:5: warning: choice is the same as the choice at line 3.\n" + loads},
      {"a choice three times, told once",
       [] {
         std::vector<std::string> lines = Replaced(5, "AUSTIN");
         lines[3] = "Austin";
         return lines;
       }(),
       "T.TST:4: warning: choice is the same as the choice at line 3.\n" + loads},
      {"a question line among the choices", Inserted(16, "\\(the one on its plates)\\"),
       "T.TST:16: warning: question line stands where a choice was expected; it is read as a line "
       "of the question at line 14.\n" +
           loads},
      {"a count too small", Replaced(1, "\"Texas, the Lone Star State\",3,3"),
       "T.TST:1: warning: line 1 announces 3 questions, but the file holds 4.\n"
       "T.TST:14: warning: line and the 3 lines after it come after the last question and are "
       "never read.\n"
       "T.TST: 3 questions of 3 choices, \"Texas, the Lone Star State\"\n"},
      {"a count too large", Replaced(1, "\"Texas, the Lone Star State\",5,3"),
       "T.TST:1: warning: line 1 announces 5 questions, but the file holds 4.\n"
       "T.TST:17: error: question 5 ends after 0 of 3 choices.\n"},
      {"notes after the last question", Appended({"", "Notes: ask about the Alamo", "next year"}),
       "T.TST:19: warning: line and the 1 line after it come after the last question and are "
       "never read.\n" +
           loads},
      {"a title with a comma outside quotes", Replaced(1, "Texas, the Lone Star State,4,3"),
       "T.TST:1: warning: title holds a comma, so it ends after \"Texas\"; put the title in "
       "quotes.\n" +
           no_count},
      {"a row of semicolons", Replaced(1, "Texas;4;3"), spreadsheet + no_count},
      {"a row of tabs", Replaced(1, "Texas\t4\t3"), spreadsheet + no_count},
      {"a row with empty cells", Replaced(1, "\"Texas, the Lone Star State\",4,3,,"),
       spreadsheet + loads},
  };
  for (const auto& c : cases) {
    ScriptedDrives drives;
    drives.Put("T.TST", Joined(c.lines));
    std::ostringstream out;
    const bool fails = c.output.find(": error: ") != std::string::npos;
    // A plain run fails for errors only; a file with nothing but warnings still gives 0.
    EXPECT_EQ(CheckTestFiles(drives, {"T.TST"}, out), fails ? 1 : 0) << c.name;
    EXPECT_EQ(out.str(), c.output) << c.name;
    // A stream of its own, so that the text of the plain run is not counted with that of the
    // strict one.
    std::ostringstream strict_out;
    const bool warns = c.output.find(": warning: ") != std::string::npos;
    // The last argument asks for the strict check, where a warning is enough for exit code 1. The
    // condition groups as (fails || warns) ? 1 : 0.
    EXPECT_EQ(CheckTestFiles(drives, {"T.TST"}, strict_out, true), fails || warns ? 1 : 0)
        << c.name;
    // Strictness changes the exit code and not a word of the report.
    EXPECT_EQ(strict_out.str(), c.output) << c.name;
  }
}

TEST(CheckTest, TheSampleTestsPassAStrictCheck) {
  ScriptedDrives drives;
  std::vector<std::string> files;
  // The source folder has to be a string literal, as it is joined to "/samples" when compiled. The
  // folder is listed in no fixed order, which does not matter here because no message is compared
  // by its place.
  for (const auto& entry : std::filesystem::directory_iterator(VOLANDRA_SOURCE_DIR "/samples")) {
    files.push_back(entry.path().string());
  }
  // Stops the test at once if the count is off: with an empty list the checks below would pass
  // without having read a single sample. Any other entry put into the folder also changes the
  // count.
  ASSERT_EQ(files.size(), 50u);
  std::ostringstream out;
  EXPECT_EQ(CheckTestFiles(drives, files, out, true), 0);
  // A strict run already fails on a warning; this prints the report, which names the sample and
  // the line to mend.
  EXPECT_EQ(out.str().find("warning"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace volandra
