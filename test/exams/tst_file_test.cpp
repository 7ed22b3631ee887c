/*
 * Runs LoadTest on small files written to scripted drives and checks what it stores or reports.
 * Load writes the content as T.TST and LoadPath runs the loader without queuing keys, so a load
 * that succeeds returns and one that fails stays at its report, whose first row becomes the
 * result. Tests that need exact fields, keys or the failure flag call LoadTest themselves. In the
 * loaded test, questions, text lines and choices count from 1, with entry 0 as a filler. Each test
 * gets a fresh Harness, but the loads within one test share it.
 */
#include "exams/tst_file.h"

#include <gtest/gtest.h>

#include "states/built_in_data.h"
#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

constexpr const char* kNotOpened = " The test file is NOT on this DISK/DRIVE/PATH.";
constexpr const char* kBadFormat = "  THE TEST IS APPARENTLY NOT FORMATED PROPERLY.  SEE THE";

class LoadTestFileTest : public ::testing::Test {
 protected:
  // The loader shows the listed state's name while it reads, so the names must be there first.
  LoadTestFileTest() { LoadStateData(h.program().data); }

  // Loads B:T.TST holding `content`: the title when it loads, else the first row of the report
  // that waits for Enter.
  std::string Load(const std::string& content, int list_number = 1) {
    h.machine().drives.Put("T.TST", content);
    return LoadPath("B:T.TST", list_number);
  }
  std::string LoadPath(const std::string& path, int list_number = 1) {
    bool loaded = false;
    // Run gives false when the loader waits for a key that is not there, which means that a report
    // is on the screen. If the loader returns instead, it must have succeeded.
    if (h.Run([&](Program& p) { loaded = LoadTest(p, path, list_number); })) {
      EXPECT_TRUE(loaded);
      return "loaded " + h.program().tests.loaded.title;
    }
    return TrimmedRow(h.machine().terminal.LastPresented(), 1);
  }

  Harness h;
};

// Each question is one text line, led by a backslash, and then its choices, so Questions(1, 3)
// makes four lines.
std::string Questions(int count, int choices) {
  std::string text;
  for (int q = 1; q <= count; ++q) {
    text += "\\Question " + std::to_string(q) + "?\\\r\n";
    for (int c = 1; c <= choices; ++c) text += "choice " + std::to_string(c) + "\r\n";
  }
  return text;
}

// The number of questions may be 0, but the number of choices goes from 1 to 26. The file must
// hold all the choices that its header announces: after T,1,2 the line A and a question line leave
// the question one choice short. What follows the last choice is not read.
TEST_F(LoadTestFileTest, FilesThatLoadAndFilesThatBreakTheFormat) {
  const std::string long_line(300, 'w');
  const struct {
    const char* name;
    std::string content;
    std::string result;
  } cases[] = {
      {"twenty questions", "Alabama Test,20,4\r\n" + Questions(20, 4), "loaded Alabama Test"},
      {"LF endings", "T,1,2\n\\Q\\\nright\nwrong\n", "loaded T"},
      {"no ending on the last line", "T,1,2\n\\Q\\\nright\nwrong", "loaded T"},
      {"300-character line", "T,1,2\r\n\\" + long_line + "\\\r\nright\r\nwrong\r\n", "loaded T"},
      {"lines after the last question", "T,1,2\r\nA\r\nB\r\nunread\r\n\\unread\r\n", "loaded T"},
      {"no questions", "Empty,0,4\r\n", "loaded Empty"},
      {"counts parted by a blank", "T, 1 2\r\n\\Q\\\r\nright\r\nwrong\r\n", "loaded T"},
      {"six question lines", "T,1,2\r\n\\1\r\n\\2\r\n\\3\r\n\\4\r\n\\5\r\n\\6\\\r\nA\r\nB\r\n",
       kBadFormat},
      {"one choice short", "T,2,3\r\n" + Questions(1, 3) + "\\Q\\\r\nA\r\nB\r\n", kBadFormat},
      {"ends on a question line", "T,1,2\r\nA\r\n\\Q\\\r\n", kBadFormat},
      {"empty file", "", kBadFormat},
      {"negative count", "T,-1,4\r\n", kBadFormat},
      {"huge count", "T,2000000000,4\r\n" + Questions(3, 4), kBadFormat},
      {"count beyond any number", "T,1E30,4\r\n" + Questions(3, 4), kBadFormat},
      {"no choices", "T,1,0\r\n\\Q\\\r\n", kBadFormat},
      {"27 choices", "T,1,27\r\n" + Questions(1, 27), kBadFormat},
      {"26 choices", "T,1,26\r\n" + Questions(1, 26), "loaded T"},
      {"no counts", "Just a title\r\n", kBadFormat},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, Load(c.content)) << c.name;
}

TEST_F(LoadTestFileTest, TheFormatReportSaysWhereTheFileBreaks) {
  EXPECT_EQ(kBadFormat, Load("T,2,3\r\n" + Questions(1, 3) + "\\Q\\\r\nA\r\nB\r\n"));
  const Screen& report = h.machine().terminal.LastPresented();
  EXPECT_EQ("MAKE CHANGES AS REQUIRED.", TrimmedRow(report, 3));
  EXPECT_EQ("", TrimmedRow(report, 4));
  EXPECT_EQ("Line 8: question 2 ends after 2 of 3 choices.", TrimmedRow(report, 5));
  // A count field as long as a line is quoted cut, so the report does not scroll off its rows.
  EXPECT_EQ(kBadFormat, Load("T,1," + std::string(300, '9') + "\r\n"));
  EXPECT_EQ("Line 1: the number of choices is 999999999999..., not 1 to 26.",
            TrimmedRow(h.machine().terminal.LastPresented(), 5));
  // A line too long to read is named at its own line, with its cause.
  EXPECT_EQ(kBadFormat, Load("T,1,2\r\nA\r\n" + std::string(70000, 'B') + "\r\n"));
  EXPECT_EQ("Line 3: line 3 is longer than 65,536 characters.",
            TrimmedRow(h.machine().terminal.LastPresented(), 5));
}

// Trimming comes before the tabs are widened, and columns count from the start of the kept text.
// Tabbed fills 6 columns, so its tab gives 2 blanks; the a, counted without its backslash, gets 7;
// 12345678 already ends on a multiple of 8 and gets 8.
TEST_F(LoadTestFileTest, TabsAtTheEndsAreTrimmedAndInsideBecomeBlanks) {
  h.machine().drives.Put("T.TST",
                         "\tTabbed\ttitle,1,2\t\r\n\t\\a\tb\\\t\r\n\tright\t\r\n12345678\tx\r\n");
  ASSERT_EQ("loaded Tabbed  title", Load(h.machine().drives.Contents("T.TST")));
  const TestQuestion& question = h.program().tests.loaded.questions[1];
  EXPECT_EQ("a       b\\", question.text_lines[1]);
  EXPECT_EQ((std::vector<std::string>{"", "right", "12345678        x"}), question.choices);
}

TEST_F(LoadTestFileTest, TheLimitsOfATestHoldToTheQuestionAndToTheByte) {
  const std::string at_most = std::to_string(kMostQuestions);
  const std::string over = std::to_string(kMostQuestions + 1);
  // A test of one-choice questions whose lines, its first included, hold `bytes` of text.
  const auto text_of = [](std::size_t bytes) {
    // One line for each full 60,000 bytes and one more keeps every choice below the 65,536
    // characters that a line may hold, so that only the total can be refused.
    const std::size_t count = bytes / 60000 + 1;
    const std::string header = "T," + std::to_string(count) + ",1";
    std::string choices;
    std::size_t left = bytes - header.size();
    for (std::size_t q = 1; q <= count; ++q) {
      // The last line takes what remains, so no byte is lost. For 130,000 bytes the header T,3,1
      // takes 5 and the lines hold 43,331, 43,332 and 43,332. Line ends are not counted.
      const std::size_t part = q < count ? left / (count - q + 1) : left;
      choices += std::string(part, 'c') + "\r\n";
      left -= part;
    }
    return header + "\r\n" + choices;
  };
  // With one choice per question, a bare line feed is a whole question with an empty choice. The
  // files thus hold as many questions as they announce, and only the limit separates the first two
  // cases.
  const struct {
    const char* name;
    std::string content;
    std::string result;
  } cases[] = {
      {"the most questions", "T," + at_most + ",1\r\n" + std::string(kMostQuestions, '\n'),
       "loaded T"},
      {"one more announced", "T," + over + ",1\r\n" + std::string(kMostQuestions + 1, '\n'),
       kBadFormat},
      {"the most text", text_of(kMostTextBytes), "loaded T"},
      {"one byte more", text_of(kMostTextBytes + 1), kBadFormat},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, Load(c.content)) << c.name;
}

TEST_F(LoadTestFileTest, FieldsAndLinesAsTheFileGivesThem) {
  // Commas inside the quotes belong to the title, and the counts are rounded: 2.6 and 3.4 both
  // give 3. A blank line is an empty choice, and a line led by a backslash joins the question's
  // text even between two choices. The third choice ends the question, so A, B and C form a second
  // one without text.
  h.machine().drives.Put("T.TST",
                         "  \"Capitals, and more\" , 2.6 , 3.4\r\n"
                         "   \\ first line  \r\n"
                         "\\second line\r\n"
                         "  right answer  \r\n"
                         "   \r\n"
                         "\\third\\ not shown\r\n"
                         "last\r\n"
                         "A\r\nB\r\nC\r\n"
                         "\\Q\\\r\nD\r\nE\r\nF\r\n");
  bool loaded = false;
  ASSERT_TRUE(h.Run([&](Program& p) { loaded = LoadTest(p, "B:T.TST", 1); }));
  ASSERT_TRUE(loaded);
  const LoadedTest& test = h.program().tests.loaded;
  EXPECT_EQ("Capitals, and more", test.title);
  EXPECT_EQ(3, test.question_count);
  EXPECT_EQ(3, test.choice_count);
  ASSERT_EQ(4u, test.questions.size());
  EXPECT_EQ((std::vector<std::string>{"", " first line", "second line", "third\\ not shown"}),
            test.questions[1].text_lines);
  EXPECT_EQ((std::vector<std::string>{"", "right answer", "", "last"}), test.questions[1].choices);
  EXPECT_EQ((std::vector<std::string>{""}), test.questions[2].text_lines);
  EXPECT_EQ((std::vector<std::string>{"", "A", "B", "C"}), test.questions[2].choices);

  h.machine().drives.Put("U.TST", "Plain title  , 1,2\r\nA\r\nB\r\n");
  ASSERT_TRUE(h.Run([&](Program& p) { loaded = LoadTest(p, "B:U.TST", 1); }));
  ASSERT_TRUE(loaded);
  EXPECT_EQ("Plain title  ", h.program().tests.loaded.title);
  EXPECT_EQ(1u, h.program().tests.loaded.questions.size() - 1) << "the new test replaced the old";
}

TEST_F(LoadTestFileTest, Utf8AndCp437TextBothBecomeCp437) {
  // The encoding is settled line by line: a line that is not valid UTF-8 keeps its bytes, while
  // its neighbours are converted, so that C3 A9 becomes 82. A character without a CP437 code, such
  // as the euro sign, becomes a question mark.
  h.machine().drives.Put("T.TST",
                         "\xEF\xBB\xBF"
                         "Caf\xC3\xA9 \xE2\x80\x94 test,1,3\r\n"  // UTF-8 with an editor's mark
                         "\\\xC2\xBD of 3 \xE2\x82\xAC?\\\r\n"
                         "\x82t\x82\r\n"                            // CP437 (not UTF-8)
                         "\xC3\x85ngstr\xC3\xB6m \xE2\x80\xA2\r\n"  // the bullet is CP437's 7
                         "\xE2\x95\x90\r\n");
  bool loaded = false;
  ASSERT_TRUE(h.Run([&](Program& p) { loaded = LoadTest(p, "B:T.TST", 1); }));
  ASSERT_TRUE(loaded);
  const LoadedTest& test = h.program().tests.loaded;
  EXPECT_EQ("Caf\x82 ? test", test.title);
  EXPECT_EQ("\xAB of 3 ??\\", test.questions[1].text_lines[1]);
  EXPECT_EQ((std::vector<std::string>{"", "\x82t\x82", "\x8Fngstr\x94m ?", "\xCD"}),
            test.questions[1].choices);
}

// The console rings at code 7 and moves the cursor at 10 to 13 and 28 to 31; from a file they
// show as "?", in UTF-8 lines and in CP437 lines alike. A tab becomes blanks to the next multiple
// of 8 columns; ESC is only a glyph.
TEST_F(LoadTestFileTest, ControlBytesNeitherRingNorMoveTheCursor) {
  // The literal is split where the next letter is a hex digit, which the escape before it would
  // otherwise take in. A CR inside a line does not end the line.
  h.machine().drives.Put("T.TST",
                         "Bell\x07,1,2\r\n"
                         "\\a\x0B"
                         "b\x0C"
                         "c\rd\x1C"
                         "e\x1D"
                         "f\x1E"
                         "g\x1F\\\r\n"
                         "\x82\x07\tx\r\n"  // CP437 (not UTF-8)
                         "\x1B[31m\r\n");
  bool loaded = false;
  ASSERT_TRUE(h.Run([&](Program& p) { loaded = LoadTest(p, "B:T.TST", 1); }));
  ASSERT_TRUE(loaded);
  const LoadedTest& test = h.program().tests.loaded;
  EXPECT_EQ("Bell?", test.title);
  EXPECT_EQ("a?b?c?d?e?f?g?\\", test.questions[1].text_lines[1]);
  EXPECT_EQ((std::vector<std::string>{"", "\x82?      x", "\x1B[31m"}), test.questions[1].choices);
}

TEST_F(LoadTestFileTest, AReportWaitsForEnterAndLeavesTheFailureFlag) {
  h.machine().drives.Put("T.TST", "T,1,2\r\nA\r\n");
  h.machine().drives.Put("GOOD.TST", "Kept,0,2\r\n");
  // GOOD.TST goes first so that there is a loaded test to keep when the other two fail.
  for (const char* path : {"B:GOOD.TST", "B:T.TST", "B:MISSING.TST"}) {
    bool loaded = true;
    // The x shows that a key other than Enter does not end a report. The good load uses no key and
    // each failed one uses two, so two of the six are left.
    h.Keys({"x", keys::kEnter});
    ASSERT_TRUE(h.Run([&](Program& p) { loaded = LoadTest(p, path, 1); }));
    EXPECT_EQ(std::string(path) == "B:GOOD.TST", loaded) << path;
    EXPECT_EQ(!loaded, h.program().console.failure_flag) << path;
    EXPECT_EQ("Kept", h.program().tests.loaded.title) << "a failed load keeps the loaded test";
  }
  EXPECT_EQ(2u, h.machine().terminal.KeysLeft()) << "only the reports waited";
}

TEST_F(LoadTestFileTest, ProgressNamesTheListedState) {
  // With two questions, the last progress line is the one for question 2, and it is still on the
  // screen when the load returns.
  h.machine().drives.Put("T.TST", "T,2,2\r\nA\r\nB\r\nC\r\nD\r\n");
  for (const auto& [list_number, line] : std::vector<std::pair<int, std::string>>{
           {1, "      LOADING ** Alabama ** TEST FILE, Question # 2"},
           {8, "      LOADING ** Delaware ** TEST FILE, Question # 2"},
           {50, "      LOADING ** Wyoming ** TEST FILE, Question # 2"}}) {
    const int number = list_number;  // clang 14 lambdas cannot capture a structured binding
    ASSERT_TRUE(h.Run([&](Program& p) { LoadTest(p, "B:T.TST", number); }));
    EXPECT_EQ(line, h.RowText(19));
  }
}

// Letter case does not matter, and backslashes after a drive letter separate folders. X points at
// the x subfolder, so WY.TST is found there but not through B, which does not search subfolders.
TEST_F(LoadTestFileTest, EveryDriveFormReachesTheFile) {
  ScriptedDrives& drives = h.machine().drives;
  drives.Put("AL.TST", "In A and B,0,4\r\n");
  drives.Put("tests/sub/ak.tst", "Below,0,4\r\n");
  drives.Put("x/WY.TST", "On X,0,4\r\n");
  DriveMap map = drives.Map();
  ASSERT_TRUE(ApplyDriveOption(map, "X=" + (drives.Folder() / "x").string()));
  drives.SetMap(map);
  const std::string absolute = (drives.Folder() / "tests/sub/AK.TST").string();
  const struct {
    std::string path;
    const char* title;
  } cases[] = {
      {"A:AL.TST", "In A and B"},
      {"B:al.tst", "In A and B"},
      {"b:\\AL.TST", "In A and B"},
      {"B:TESTS\\SUB\\AK.TST", "Below"},
      {"X:WY.TST", "On X"},
      {"x:\\wy.tst", "On X"},
      {"tests/sub/AK.TST", "Below"},
      {absolute, "Below"},
      {"~/tests/sub/AK.TST", "Below"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string("loaded ") + c.title, LoadPath(c.path)) << c.path;
  for (const char* path : {"C:\\TESTS\\AL.TST", "B:WY.TST", "B:TESTS", "tests/sub/"}) {
    EXPECT_EQ(kNotOpened, LoadPath(path)) << path;
  }
}

}  // namespace
}  // namespace volandra
