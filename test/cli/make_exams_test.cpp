/*
 * Makes exam forms in two ways, through the scripted test-mode screens and through MakeExams, and
 * requires the same bytes from the same seed, in files and on the printer. A Harness carries the
 * drives and the printer that both ways use, and the results are read back from there. The later
 * tests build on that repeatability: they compare a plain run with one that has a name line, check
 * the sheets against the exams of the same run, and look at what a failed run leaves.
 */
#include "cli/make_exams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "exams/exam_menu.h"
#include "states/built_in_data.h"
#include "support/file_contents.h"
#include "support/harness.h"

namespace volandra {
namespace {

using keys::kEnter;
constexpr std::uint64_t kSeed = 3;

// Forms with keys (two unless told) made on the screens, from Alabama's test on B:, by test menu
// item 3 (exam files) or 2 (the printer, with a sheet for each form and the alignment pause
// between them). Above ten forms the warning is answered Y.
Harness& MadeOnTheScreens(Harness& h, bool print, int forms = 2) {
  LoadStateData(h.program().data);
  h.program().console.music_on = false;
  h.machine().drives.Put("AL.TST", FileContents(VOLANDRA_TEST_DATA "/output/AL.TST"));
  // The keys are laid up before Run starts, so a change to a prompt on this path must be followed
  // here, or later keys answer the wrong question.
  h.Keys({print ? "2" : "3"}).Line("1").Line("B").Keys({kEnter, "Y"}).Line(std::to_string(forms));
  if (forms > 10) h.Keys({"Y"});
  h.Keys({"Y"});
  if (print) {
    h.Keys({kEnter, kEnter, kEnter, kEnter, "0"});
  } else {
    h.Keys({kEnter, kEnter, "0"});
  }
  EXPECT_TRUE(h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
  return h;
}

// The out string is replaced on each call and holds standard output followed by standard error,
// whatever order they were written in.
int Make(Harness& h, const ExamRequest& request, std::string& out) {
  std::ostringstream out_stream;
  std::ostringstream err_stream;
  const int status =
      MakeExams(h.machine().drives, h.machine().printer, request, out_stream, err_stream);
  out = out_stream.str() + err_stream.str();
  return status;
}

TEST(MakeExamsTest, ExamFilesOfASeedAreThoseOfTheScreensByteForByte) {
  Harness h(kSeed);
  MadeOnTheScreens(h, false);
  ScriptedDrives& drives = h.machine().drives;
  const std::string screens[] = {drives.Contents("AL_A.EXM"), drives.Contents("AL_B.EXM")};
  // Guards the comparisons below, since two empty contents would also be equal.
  ASSERT_FALSE(screens[0].empty());
  std::filesystem::create_directories(drives.Folder() / "out");
  std::string out;
  // The second run writes over the files of the first and must give the same forms, so no draw may
  // carry over from run to run.
  for (int run = 0; run < 2; ++run) {
    // The request's values are the test, the number of forms, whether a form has its key, the
    // output folder, whether to print, and the seed. The name al.tst finds AL.TST despite its
    // small letters.
    ASSERT_EQ(Make(h, {"al.tst", 2, true, "out", false, kSeed}, out), 0) << out;
    EXPECT_EQ(out, "wrote out/AL_A.EXM\nwrote out/AL_B.EXM\n");
    EXPECT_EQ(drives.Contents("out/AL_A.EXM"), screens[0]) << "run " << run;
    EXPECT_EQ(drives.Contents("out/AL_B.EXM"), screens[1]) << "run " << run;
  }
  // B: leads to the folder of the bare names, so this writes over the AL_A.EXM of the screens; its
  // text was copied beforehand.
  ASSERT_EQ(Make(h, {"AL.TST", 1, false, "B:", false, std::nullopt}, out), 0) << out;
  const std::string first = drives.Contents("AL_A.EXM");
  ASSERT_EQ(Make(h, {"AL.TST", 1, false, "B:", false, std::nullopt}, out), 0) << out;
  EXPECT_NE(drives.Contents("AL_A.EXM"), first) << "without a seed the forms differ";
}

TEST(MakeExamsTest, ManyFormsOfASeedAreThoseOfTheScreensWhateverTheSessionDrewBefore) {
  // Eleven is the first number that brings the warning, and 26 takes the form letters up to Z.
  for (const int forms : {11, 26}) {
    Harness h(kSeed);
    // An earlier activity's draws; the warning above ten forms plays random tones of its own.
    for (int draw = 0; draw < 7; ++draw) h.program().console.random.Next();
    MadeOnTheScreens(h, false, forms);
    ScriptedDrives& drives = h.machine().drives;
    std::filesystem::create_directories(drives.Folder() / "out");
    std::string out;
    ASSERT_EQ(Make(h, {"AL.TST", forms, true, "out", false, kSeed}, out), 0) << out;
    for (int form = 0; form < forms; ++form) {
      const std::string name = std::string("AL_") + char('A' + form) + ".EXM";
      ASSERT_FALSE(drives.Contents(name).empty()) << name;
      EXPECT_EQ(drives.Contents("out/" + name), drives.Contents(name))
          << forms << " forms, " << name;
    }
  }
}

TEST(MakeExamsTest, PrintedFormsOfASeedAreThoseOfTheScreens) {
  // Each way gets a harness of its own, so that neither printer holds the other's jobs.
  Harness screens(kSeed);
  MadeOnTheScreens(screens, true);
  Harness h(kSeed);
  h.machine().drives.Put("AL.TST", FileContents(VOLANDRA_TEST_DATA "/output/AL.TST"));
  std::string out;
  ASSERT_EQ(Make(h, {"AL.TST", 2, true, "", true, kSeed}, out), 0) << out;
  EXPECT_EQ(out,
            "printed Alabama, the Heart of Dixie Form A\n"
            "printed Alabama, the Heart of Dixie Form B\n");
  const auto& expected = screens.machine().printer.Jobs();
  const auto& jobs = h.machine().printer.Jobs();
  ASSERT_EQ(jobs.size(), 2u);
  ASSERT_EQ(expected.size(), 2u);
  for (std::size_t v = 0; v < 2; ++v) {
    EXPECT_EQ(jobs[v].title, expected[v].title);
    EXPECT_EQ(jobs[v].stream, expected[v].stream);
  }
}

TEST(MakeExamsTest, FailuresGiveTheReasonAndStatus1) {
  Harness h(kSeed);
  ScriptedDrives& drives = h.machine().drives;
  drives.Put("BAD.TST", "Bad,1,4\r\n\\Q?\\\r\nA\r\n");
  drives.Put("AL.TST", "Good,1,2\r\nA\r\nB\r\n");
  const struct {
    ExamRequest request;
    std::string reason;
  } cases[] = {
      {{"BAD.TST", 1, false, "", false, kSeed},
       "BAD.TST:3: error: question 1 ends after 1 of 4 choices.\n"},
      {{"NONE.TST", 1, false, "", false, kSeed}, "NONE.TST: error: the file cannot be opened.\n"},
      {{"AL.TST", 1, false, "no/such/folder", false, kSeed},
       "volandra: no/such/folder/AL_A.EXM: the file cannot be created: No such file or "
       "directory\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(Make(h, c.request, out), 1) << c.reason;
    EXPECT_EQ(out, c.reason);
  }
  h.machine().printer.SetReady(false);
  std::string out;
  EXPECT_EQ(Make(h, {"AL.TST", 1, false, "", true, kSeed}, out), 1);
  EXPECT_EQ(out,
            "volandra: the printer is not ready (not on, off line or out of paper): not ready\n");
  EXPECT_TRUE(h.machine().printer.Jobs().empty());
}

// The lines the name line puts under the page header of an exam file.
std::string NameLines(const std::string& instruction) {
  return "Name: " + std::string(30, '_') + "  Date: " + std::string(12, '_') +
         "  Class: " + std::string(12, '_') + "\r\n\r\n" + instruction + "\r\n\r\n\r\n";
}

// The lines of a file, without their CR LF.
std::vector<std::string> Lines(const std::string& text) {
  // Empty lines are kept, so an index here is a line's place in the file. Text after the last CR
  // LF is dropped: "a\r\n\r\nb" gives "a" and an empty line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(MakeExamsTest, TheNameLineIsAllItAddsToAForm) {
  Harness h(kSeed);
  ScriptedDrives& drives = h.machine().drives;
  drives.Put("AL.TST", FileContents(VOLANDRA_TEST_DATA "/output/AL.TST"));
  std::string out;
  ASSERT_EQ(Make(h, {"AL.TST", 2, true, "", false, kSeed}, out), 0) << out;
  // Copied now, as the runs below write files of the same names. With the same seed they draw the
  // same forms, so the inserted lines are the whole difference.
  const std::string plain[] = {drives.Contents("AL_A.EXM"), drives.Contents("AL_B.EXM")};
  const struct {
    bool answer_sheet;
    const char* instruction;
  } cases[] = {
      {false, "Circle the letter of the best answer to each question."},
      {true, "Write the letter of the best answer by its number on the answer sheet."},
  };
  for (const auto& c : cases) {
    ExamRequest request{"AL.TST", 2, true, "", false, kSeed};
    request.name_line = true;
    request.answer_sheet = c.answer_sheet;
    ASSERT_EQ(Make(h, request, out), 0) << out;
    for (int v = 0; v < 2; ++v) {
      std::string expected = plain[v];
      // After the empty line, the page header and two empty lines.
      const std::size_t head = expected.find("\r\n\r\n\r\n", 2) + 6;
      // head is just past the header's own CR LF and the two empty lines, three pairs or 6
      // characters. The search begins at 2 to step over the CR LF that opens the file.
      expected.insert(head, NameLines(c.instruction));
      EXPECT_EQ(drives.Contents(v == 0 ? "AL_A.EXM" : "AL_B.EXM"), expected) << c.instruction;
    }
  }
}

TEST(MakeExamsTest, TheSheetsHoldABlankPerQuestionAndEachFormsAnswers) {
  // Must agree with the number of questions in AL.TST, as a form's own key is cut from the end of
  // the exam by it.
  constexpr int kQuestions = 5;
  Harness h(kSeed);
  ScriptedDrives& drives = h.machine().drives;
  drives.Put("AL.TST", FileContents(VOLANDRA_TEST_DATA "/output/AL.TST"));
  std::filesystem::create_directories(drives.Folder() / "out");
  ExamRequest request{"AL.TST", 3, true, "out", false, kSeed};
  request.answer_sheet = true;
  request.key_sheet = true;
  std::string out;
  ASSERT_EQ(Make(h, request, out), 0) << out;
  EXPECT_EQ(out,
            "wrote out/AL_A.EXM\nwrote out/AL_A.SHT\nwrote out/AL_B.EXM\nwrote out/AL_B.SHT\n"
            "wrote out/AL_C.EXM\nwrote out/AL_C.SHT\nwrote out/AL_KEYS.TXT\n");
  const std::vector<std::string> keys = Lines(drives.Contents("out/AL_KEYS.TXT"));
  // The index of the next line of the key sheet to check. Two lines of heading come first, then 7
  // for each form: an empty one, the form's name and five answers. Three forms end at 2 + 3 * 7 =
  // 23, which must be the whole sheet.
  std::size_t key_line = 2;
  for (const char letter : {'A', 'B', 'C'}) {
    const std::string form = std::string("out/AL_") + letter;
    const std::vector<std::string> sheet = Lines(drives.Contents(form + ".SHT"));
    ASSERT_GE(sheet.size(), 8u);
    EXPECT_EQ(sheet[1],
              std::string("Alabama, the Heart of Dixie Form ") + letter + "  Answer sheet");
    const std::vector<std::string> exam = Lines(drives.Contents(form + ".EXM"));
    // The form's own key, " 1 C 4312" a line, stands after its last question.
    std::vector<std::string> own_key(exam.end() - kQuestions, exam.end());
    // Steps past the empty line and tests it in one: from 2, key_line becomes 3 and keys[2] is
    // looked at.
    ASSERT_EQ(keys[++key_line - 1], "");
    EXPECT_EQ(keys[key_line++], exam[1].substr(0, exam[1].find("   ")));
    std::size_t block = 4;
    for (int p = 1; p <= kQuestions; ++p, ++key_line) {
      const std::string number = (p < 10 ? "  " : " ") + std::to_string(p) + ".";
      // Down the page in four columns: two rows for five questions.
      EXPECT_NE(sheet[7 + (p - 1) % 2].find(number + " ________"), std::string::npos) << p;
      // In " 1 C 4312" the search from 1 passes the leading space and finds the one at 2, so the
      // letter is at 3.
      const char right = own_key[p - 1][own_key[p - 1].find(' ', 1) + 1];
      ASSERT_LT(key_line, keys.size());
      // The first 8 characters are the number in four, a space, the letter and two spaces; the
      // choice's text follows.
      EXPECT_EQ(keys[key_line].substr(0, 8), number + " " + right + "  ") << keys[key_line];
      // The text is that of the choice under the right letter of the question's block.
      const std::string block_start = number.substr(1, number.size() - 2) + ":";
      while (block < exam.size() && !exam[block].starts_with(block_start)) ++block;
      // Begins below the question's first line, so the same letter in an earlier question cannot
      // match. Adding 32 to the letter turns C into c, as the exam writes its choices.
      std::size_t choice = block + 1;
      const std::string choice_start = std::string("    ") + static_cast<char>(right + 32) + ")";
      while (choice < exam.size() && !exam[choice].starts_with(choice_start)) ++choice;
      ASSERT_LT(choice, exam.size()) << form << " " << p;
      // In the exam four spaces, the letter, the bracket and a space make 7 characters before the
      // text.
      EXPECT_EQ(keys[key_line].substr(8), exam[choice].substr(7)) << form << " " << p;
    }
  }
  EXPECT_EQ(key_line, keys.size());
}

TEST(MakeExamsTest, ASheetThatCannotBeWrittenLeavesNoFileOfTheRun) {
  Harness h(kSeed);
  ScriptedDrives& drives = h.machine().drives;
  drives.Put("AL.TST", FileContents(VOLANDRA_TEST_DATA "/output/AL.TST"));
  // A folder with the key sheet's name keeps that file from being created, while the exams and
  // answer sheets have nothing in their way.
  std::filesystem::create_directories(drives.Folder() / "AL_KEYS.TXT");
  ExamRequest request{"AL.TST", 2, false, "", false, kSeed};
  request.answer_sheet = true;
  request.key_sheet = true;
  std::string out;
  EXPECT_EQ(Make(h, request, out), 1);
  EXPECT_NE(out.find("AL_KEYS.TXT: the file cannot be"), std::string::npos) << out;
  for (const char* name : {"AL_A.EXM", "AL_A.SHT", "AL_B.EXM", "AL_B.SHT"}) {
    EXPECT_FALSE(std::filesystem::exists(drives.Folder() / name)) << name;
  }
}

}  // namespace
}  // namespace volandra
