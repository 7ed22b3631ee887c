/*
 * Drives the test mode with scripted keys and checks the exams it prints or writes to a drive. A
 * Session puts a test on the drives, queues the menu keys and the caller's keys, and runs the
 * program; the checks then read the last presented screen, the printer's jobs and the exam files.
 * The tests build their key scripts with Typed, Join and Enters, one entry for each prompt in the
 * order the dialogue asks. ReadBack turns a form's text into a ReadForm, and ExpectKeyAgrees
 * compares its answer key with the orders the form shows. Since the seed is fixed, a run with the
 * same keys gives the same forms.
 */
#include "exams/form_output.h"

#include <gtest/gtest.h>

#include <sstream>

#include "exams/exam_menu.h"
#include "exams/forms.h"
#include "states/built_in_data.h"
#include "support/file_contents.h"
#include "support/harness.h"

namespace volandra {
namespace {

using keys::kEnter;
using keys::kEscape;

// One seed for all sessions keeps the drawn orders repeatable. The golden file and the checks that
// two versions differ depend on it.
constexpr std::uint64_t kSeed = 3;

// A test of one-line questions "Question q?" whose choices are "Right q" and "Wrong q.j".
std::string OneLineTest(const std::string& title, int questions, int choices = 4) {
  // The first line holds the title, the number of questions and the number of choices, as in
  // "Alabama,20,4".
  std::string text =
      title + "," + std::to_string(questions) + "," + std::to_string(choices) + "\r\n";
  for (int q = 1; q <= questions; ++q) {
    text += "\\Question " + std::to_string(q) + "?\\\r\nRight " + std::to_string(q) + "\r\n";
    // The count starts at 2 because the right answer is written first. "Wrong 3.2" is therefore
    // the second choice of question 3 in the file, and ReadBack relies on that number.
    for (int j = 2; j <= choices; ++j) {
      text += "Wrong " + std::to_string(q) + "." + std::to_string(j) + "\r\n";
    }
  }
  return text;
}

// The second question runs over two lines and only its last line ends with a backslash, so the
// multi-line layout is covered too. The right answer is the first choice of both questions.
const char* const kTwoQuestions =
    "Civics,2,3\r\n"
    "\\Who was first?\\\r\nWashington\r\nAdams\r\nJefferson\r\n"
    "\\Name the capital\r\n\\of Alabama.\\\r\nMontgomery\r\nMobile\r\nBirmingham\r\n";

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// What a printed form or exam file shows, read back from its text.
struct ReadForm {
  // Per position from 1: the question shown and the file number of each shown choice.
  std::vector<int> questions{0};
  // The lists start with one filler entry so that an index equals a position. The inner lists have
  // one too: choice_orders[p][1] is the file number of the choice shown under a) at position p.
  std::vector<std::vector<int>> choice_orders{{}};
  std::vector<std::string> key_lines{""};
  int form_feeds = 0;
};

// An empty text does not count as digits. A line that begins with two blanks gives ReadBack an
// empty number, and so it is not taken for a key line.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Lines are told apart by their shape alone. " 1." or " 1:" with "Question " is a question, four
// blanks and "a) " a choice, and a blank, digits and a blank a key line; headers and empty lines
// match nothing and are passed over. It works only for tests made by OneLineTest.
ReadForm ReadBack(const std::string& text) {
  ReadForm form;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line, '\n')) {
    // Reading up to the newline leaves the carriage return at the end. Without removing it a form
    // feed line would not equal "\f", and the key lines would not equal AnswerKeyLine.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view view = line;
    const std::size_t question = view.find("Question ");
    if (line == "\f") {
      ++form.form_feeds;
    } else if (view.size() > 3 && (view[2] == '.' || view[2] == ':') &&
               question != std::string_view::npos) {
      // "Question " has nine characters, and the conversion stops at the question mark, so
      // "Question 12?" gives 12.
      form.questions.push_back(std::stoi(line.substr(question + 9)));
      // The choice lines that follow go into this new list, whose leading 0 fills index 0.
      form.choice_orders.push_back({0});
    } else if (view.starts_with("    ") && view.size() > 7 && view.substr(5, 2) == ") ") {
      // "Right q" is choice 1 of the file, "Wrong q.j" choice j.
      const std::size_t point = view.find('.');
      // "Right 3" has no point, so it must be recognised before the number after the point is
      // read. "Wrong 3.2" gives 2.
      form.choice_orders.back().push_back(
          view.substr(7).starts_with("Right") ? 1 : std::stoi(line.substr(point + 1)));
    } else if (view.size() > 5 && view[0] == ' ' &&
               AllDigits(view.substr(1, view.find(' ', 1) - 1))) {
      form.key_lines.push_back(line);
    }
  }
  return form;
}

// Every key line agrees with the order that the form shows.
void ExpectKeyAgrees(const ReadForm& form, int questions) {
  // The sizes must hold before the loop indexes the lists. Twenty questions need 21 entries, the
  // filler included. A failure here ends only this helper, not the test that called it.
  ASSERT_EQ(form.questions.size(), static_cast<std::size_t>(questions) + 1);
  ASSERT_EQ(form.key_lines.size(), form.questions.size());
  for (int p = 1; p <= questions; ++p) {
    // The expected line is computed from the order read off the form. If position 12 shows the
    // file's choices 2, 1, 4, 3, the right answer is second and the key must say " 12 B 2143".
    EXPECT_EQ(form.key_lines[p], AnswerKeyLine(p, form.choice_orders[p])) << "position " << p;
  }
}

// The result has one part more than there are separators, so a text that ends with the separator
// gives an empty last part. "a|b|" split at "|" gives "a", "b" and "".
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The keys of a typed line.
std::vector<std::string> Typed(std::string_view text) {
  // One key for each character and then Enter: Typed("12") gives three keys, and Typed("") is
  // Enter alone, which accepts the offered default.
  std::vector<std::string> keys;
  for (const char c : text) keys.emplace_back(1, c);
  keys.push_back(kEnter);
  return keys;
}

// Strings several answers together in the order given, so that typed lines and single keys can be
// mixed in one script.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> keys;
  for (const std::vector<std::string>& part : parts)
    keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// Used where several screens in a row each wait for Enter, such as the page headers of a printed
// version.
std::vector<std::string> Enters(int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), kEnter);
}

// The test mode on the scripted machine: a test menu choice for list number 1 (Alabama) from B:,
// then the keys given. The harness runs the program from its start each time, so a screen in the
// middle of a run is seen by giving only the keys up to it.
struct Session {
  // The printer pointer is handed on to the harness; the tests here leave it null and use the
  // recording printer of the machine. The test text must be on the drives before Run, because the
  // menu keys load it.
  Session(int menu_choice, const std::string& test, Printer* printer = nullptr)
      : h(kSeed, printer), menu_choice(menu_choice) {
    LoadStateData(h.program().data);
    // VersionEntries counts the sounds of a whole run, so music stays off here.
    h.program().console.music_on = false;
    h.machine().drives.Put("AL.TST", test);
  }
  // True when the run has gone back to the test menu and left it with the final 0.
  bool Run(const std::vector<std::string>& keys, bool leave = true) {
    // These keys come before the caller's: the menu choice, the list number, the drive, and Enter
    // at the confirmation. The caller's first key thus answers the Y or N question of the output
    // dialogue.
    h.Keys({std::to_string(menu_choice)}).Line("1").Line("B").Keys({kEnter});
    for (const std::string& key : keys) h.Keys({key});
    // The 0 is taken as leaving only if the run is back at the test menu. With leave false the
    // keys run out at some prompt, Run returns false, and that prompt's screen stays the last one
    // presented.
    if (leave) h.Keys({"0"});
    return h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); });
  }
  std::string Presented(int row) { return TrimmedRow(h.machine().terminal.LastPresented(), row); }
  // A file that was not written reads as an empty string, which the tests use to show that no exam
  // was made.
  std::string Exam(const std::string& name) { return h.machine().drives.Contents(name); }
  RecordingPrinter& printer() { return h.machine().printer; }
  const std::vector<RecordingPrinter::Job>& Jobs() { return printer().Jobs(); }

  Harness h;
  // Choice 2 prints versions in random order, 3 writes them as exam files, and 4 prints the test
  // once in file order.
  int menu_choice;
};

constexpr const char* kPressEnter = "                   Press the <ENTER> Key to Continue";
constexpr const char* kDiskReport = "  The disk or drive is not available.  Check and try again.";

TEST(TestOutputTest, DialogueScreensAndItsLeaveKeys) {
  Session s(2, kTwoQuestions);
  EXPECT_FALSE(s.Run({kEscape}, false));
  EXPECT_EQ("\xE9    The number of questions for ( Civics ) are ( 2 ) and",
            s.Presented(5).substr(0, 57));
  EXPECT_EQ("\xE9 the number of choices per question are ( 3 ).", s.Presented(6).substr(0, 47));
  EXPECT_EQ("\xE9 The header is ... ( Civics ).", s.Presented(7).substr(0, 31));
  EXPECT_EQ(std::string(75, '\xE9'), s.Presented(4));
  EXPECT_EQ("    Type Y or N [or /] only. + [ENTER] .", s.Presented(24)) << "ESC is no answer";

  // N and / return to the test menu without output; so do / and ESC at the later questions.
  for (const std::vector<std::string>& answers :
       std::vector<std::vector<std::string>>{{"N"},
                                             {"/"},
                                             {"x", kEnter, "N"},
                                             {"Y", "/", kEnter},
                                             {"Y", kEnter, "/"},
                                             {"Y", kEnter, "N", kEscape}}) {
    // Choice 3 asks the most questions: whether to go on, how many versions, whether to add a key,
    // and which drive. The last three scripts leave at the second, third and fourth of them; in
    // the script with x, the Enter ends the message that refuses it.
    Session run(3, kTwoQuestions);
    EXPECT_TRUE(run.Run(answers)) << answers.size();
    EXPECT_EQ("", run.Exam("AL_A.EXM"));
  }
}

TEST(TestOutputTest, ALongTitleMovesOnlyThePiecesThatNoLongerFit) {
  const std::string title = std::string(40, 'T') + "E";
  Session dialogue(2, OneLineTest(title, 1));
  EXPECT_FALSE(dialogue.Run({}, false));
  // The text before the title takes 35 columns, so 39 of its characters fill columns 36 to 74. The
  // border stands in column 75 over the fortieth, and the forty-first, the E, shows in column 76.
  EXPECT_EQ("\xE9    The number of questions for ( " + title.substr(0, 39) + "\xE9" + title[40],
            dialogue.Presented(5));
  // The page header of 48 characters after "Printing your Answer Key for " at column 5.
  Session key(2, OneLineTest(title, 1));
  // With one question the version has a single page header, which takes the last Enter. The run
  // therefore stops at the pause before version 2.
  EXPECT_FALSE(key.Run(Join({{"Y"}, Typed("2"), {"Y", kEnter}}), false));
  EXPECT_EQ("    Check your Printer alignment.", key.Presented(21));
  EXPECT_EQ("    Printing your Answer Key for", key.Presented(15));
  // The 29 characters of the text before it end in column 33, so a header of 48 would end in
  // column 81. It goes whole onto the next row instead.
  EXPECT_EQ(title + " Form A", key.Presented(16));
}

TEST(TestOutputTest, FileOrderPrintsOneVersionWithTheRightAnswerUnderA) {
  Session waiting(4, kTwoQuestions);
  EXPECT_FALSE(waiting.Run({"Y"}, false)) << "the page header waits for the sheet";
  EXPECT_EQ(kPressEnter, waiting.Presented(24));
  // The printer is asked for its state before the wait, but nothing is sent until Enter is given.
  EXPECT_EQ(1, waiting.printer().Checks());
  EXPECT_TRUE(waiting.Jobs().empty());

  Session s(4, kTwoQuestions);
  ASSERT_TRUE(s.Run({"Y", kEnter})) << "one page header, no closing message";
  ASSERT_EQ(s.Jobs().size(), 1u);
  EXPECT_EQ(s.Jobs()[0].title, "Civics");
  // "Civics" and 49 blanks make 55 characters, so the page field starts in column 56. A fixed
  // layout like this is compared byte by byte, line ends included.
  EXPECT_EQ(s.Jobs()[0].stream,
            "\r\nCivics" + Blanks(49) + "Page  1\r\n\r\n\r\n" +
                " 1.   Who was first?\r\n"
                "    a) Washington\r\n    b) Adams\r\n    c) Jefferson\r\n\r\n"
                " 2.  Name the capital\r\n   of Alabama.\r\n"
                "    a) Montgomery\r\n    b) Mobile\r\n    c) Birmingham\r\n\r\n");
}

TEST(TestOutputTest, PrintedVersionsWithKeysBreakPagesAndPauseForAlignment) {
  const std::string test = OneLineTest("Alabama", 20);
  const std::vector<std::string> dialogue = Join({{"Y"}, Typed("2"), {"Y"}});
  // Version 1 has three page headers, each waiting for Enter.
  Session pause(2, test);
  EXPECT_FALSE(pause.Run(Join({dialogue, Enters(3)}), false));
  EXPECT_EQ("    Check your Printer alignment.", pause.Presented(21));
  EXPECT_EQ(kPressEnter, pause.Presented(24));
  EXPECT_EQ(pause.Jobs().size(), 1u) << "version 1 is printed before the pause";
  Session closing(2, test);
  // Three page headers, the alignment pause and three more headers use up seven Enters. An eighth,
  // added in the next session, answers the closing message.
  EXPECT_FALSE(closing.Run(Join({dialogue, Enters(3 + 1 + 3)}), false));
  EXPECT_EQ("Your exam(s) has been printed.", closing.Presented(1)) << "no pause after version 2";

  Session s(2, test);
  ASSERT_TRUE(s.Run(Join({dialogue, Enters(3 + 1 + 3 + 1)})));
  ASSERT_EQ(s.Jobs().size(), 2u);
  for (int v = 0; v < 2; ++v) {
    const std::string header = std::string("Alabama Form ") + char('A' + v);
    EXPECT_EQ(s.Jobs()[v].title, header);
    const std::vector<std::string> pages = Split(s.Jobs()[v].stream, "\f\r\n");
    ASSERT_EQ(pages.size(), 5u) << "three pages, the key, and nothing after its form feed";
    for (int page = 0; page < 3; ++page) {
      EXPECT_TRUE(pages[page].starts_with("\r\n" + header + Blanks(41) + "Page  " +
                                          char('1' + page) + "\r\n\r\n\r\n"))
          << pages[page];
      // The filler entry is taken off before counting. Twenty questions fall on the pages as 8, 8
      // and 4.
      EXPECT_EQ(ReadBack(pages[page]).questions.size() - 1, page < 2 ? 8u : 4u);
    }
    EXPECT_TRUE(pages[3].starts_with(header + "\r\n\r\n 1 ")) << "a key page without page header";
    EXPECT_EQ(pages[4], "");
    // The whole stream is read at once because the positions run on from page to page, while the
    // key stands on its own page after the last of them.
    ExpectKeyAgrees(ReadBack(s.Jobs()[v].stream), 20);
  }
  EXPECT_NE(ReadBack(s.Jobs()[0].stream).questions, ReadBack(s.Jobs()[1].stream).questions);
}

TEST(TestOutputTest, ExamFilesWithKeys) {
  const std::string test = OneLineTest("Alabama", 20);
  // The last Enter takes the offered drive B, where choice 2 would spend it on a page header.
  const std::vector<std::string> dialogue = Join({{"Y"}, Typed("2"), {"Y", kEnter}});
  Session closing(3, test);
  EXPECT_FALSE(closing.Run(dialogue, false));
  EXPECT_EQ("Your exam(s) has been printed.", closing.Presented(1)) << "no wait for page headers";

  Session s(3, test);
  ASSERT_TRUE(s.Run(Join({dialogue, {kEnter}})));
  EXPECT_TRUE(s.Jobs().empty());
  std::vector<int> orders[2];
  for (int v = 0; v < 2; ++v) {
    const std::string letter(1, char('A' + v));
    const std::string exam = s.Exam("AL_" + letter + ".EXM");
    EXPECT_TRUE(exam.starts_with("\r\nAlabama Form " + letter + Blanks(41) +
                                 "Page  1\r\n\r\n\r\n 1:  Question "))
        << exam;
    const ReadForm form = ReadBack(exam);
    EXPECT_EQ(form.form_feeds, 0);
    // The first line end closes the last choice and the second is the empty line that follows each
    // question. The remaining two are the empty lines before the key.
    EXPECT_NE(exam.find("\r\n\r\n\r\n\r\nAlabama Form " + letter + "\r\n\r\n 1 "),
              std::string::npos)
        << "the key follows the last question after two empty lines";
    ExpectKeyAgrees(form, 20);
    // Kept beyond the loop so that the question orders of the two versions can be compared.
    orders[v] = form.questions;
  }
  EXPECT_NE(orders[0], orders[1]);
}

TEST(TestOutputTest, ExamFileEqualsItsGoldenFile) {
  const std::string folder = VOLANDRA_TEST_DATA "/output/";
  Session s(3, FileContents(folder + "AL.TST"));
  // The keys ask for one version with a key on drive B; the last Enter ends the closing message. A
  // change in the number or order of the random draws would alter the file and fail the
  // comparison.
  ASSERT_TRUE(s.Run({"Y", kEnter, "Y", kEnter, kEnter}));
  EXPECT_EQ(s.Exam("AL_A.EXM"), FileContents(folder + "AL_A.EXM"));
}

TEST(TestOutputTest, PageFieldOfALongHeaderGoesOnTheNextLine) {
  // Headers of 55 and 56 characters.
  for (const int title_length : {48, 49}) {
    const std::string title(static_cast<std::size_t>(title_length), 'T');
    Session s(3, OneLineTest(title, 1));
    ASSERT_TRUE(s.Run({"Y", kEnter, kEnter, kEnter, kEnter}));
    // " Form A" adds 7 characters. A title of 48 gives 55, which ends right before the page field
    // in column 56; a title of 49 gives 56, so the field moves to the next line behind 55 blanks.
    EXPECT_TRUE(s.Exam("AL_A.EXM")
                    .starts_with("\r\n" + title + " Form A" +
                                 (title_length == 48 ? "" : "\r\n" + Blanks(55)) + "Page  1\r\n"))
        << title_length;
  }
}

TEST(TestOutputTest, VersionEntries) {
  struct Case {
    // The keys typed from the versions question up to its accepted answer, with the number of
    // files and of warnings they must lead to.
    std::vector<std::string> keys;
    int versions;
    int warnings;
  };
  // An empty or blank entry means 1, and 0 or x is asked again. 2.6 counts as 3. Above 10 the
  // warning comes: N goes back to the question, Enter or Y accepts, and 30 is then held to 26.
  for (const Case& c :
       {Case{Typed(""), 1, 0}, Case{Typed(" "), 1, 0},
        Case{Join({Typed("0"), Typed("x"), Typed("2")}), 2, 0}, Case{Typed("2.6"), 3, 0},
        Case{Join({Typed("12"), {"N"}, Typed("3")}), 3, 1},
        Case{Join({Typed("12"), {kEnter}}), 12, 1}, Case{Join({Typed("30"), {"Y"}}), 26, 1}}) {
    Session s(3, OneLineTest("Alabama", 2));
    ASSERT_TRUE(s.Run(Join({{"Y"}, c.keys, {"N", kEnter, kEnter}}))) << c.keys[0];
    for (int v = 1; v <= 26; ++v) {
      const std::string name = std::string("AL_") + char('A' + v - 1) + ".EXM";
      // Both sides of the limit are checked: with 3 versions AL_A to AL_C must have text and AL_D
      // to AL_Z must not exist.
      EXPECT_EQ(s.Exam(name).empty(), v > c.versions) << c.keys[0] << " " << name;
    }
    // Three tones at the choice of the file and three after the versions; the warning beeps and
    // plays five.
    EXPECT_EQ(s.h.machine().sound.All().size(), 6u + 6u * c.warnings) << c.keys[0];
  }
  // Asked again without a message, with the earlier entry gone.
  Session again(3, OneLineTest("Alabama", 2));
  EXPECT_FALSE(again.Run(Join({{"Y"}, Typed("x7")}), false));
  EXPECT_EQ("    How many versions do you wish (26 max.) [1] ...?", again.Presented(12));
  EXPECT_EQ("    [/] or [ESC] to Exit or Return to the Menu.", again.Presented(24));
  Session warning(3, OneLineTest("Alabama", 2));
  EXPECT_FALSE(warning.Run(Join({{"Y"}, Typed("12")}), false));
  EXPECT_EQ("    Do you really want more then 10? [Y/N]  + [ENTER] .", warning.Presented(24));
}

TEST(TestOutputTest, DriveThatCannotBeWrittenThenOneThatCan) {
  const std::string test = OneLineTest("Alabama", 3);
  const std::vector<std::string> dialogue = Join({{"Y"}, Typed("2"), {"N"}});
  Session report(3, test);
  EXPECT_FALSE(report.Run(Join({dialogue, {"Q"}}), false));
  EXPECT_EQ(kDiskReport, report.Presented(1));
  EXPECT_EQ(kPressEnter, report.Presented(24));
  Session asked_again(3, test);
  EXPECT_FALSE(asked_again.Run(Join({dialogue, {"Q", kEnter}}), false));
  EXPECT_EQ("         Enter drive on which you wish the test printed [B]",
            asked_again.Presented(7));
  // A key that is not a letter names no drive either; then B receives versions 1 and 2.
  Session s(3, test);
  // Q and 1 each bring the report, which the Enter after them ends. The small b is accepted as
  // drive B, and the last Enter answers the closing message.
  ASSERT_TRUE(s.Run(Join({dialogue, {"Q", kEnter, "1", kEnter, "b", kEnter}})));
  EXPECT_TRUE(s.Exam("AL_A.EXM").starts_with("\r\nAlabama Form A"));
  EXPECT_TRUE(s.Exam("AL_B.EXM").starts_with("\r\nAlabama Form B"));
  // Counting what lies in the folder also catches leftover files whose names the test does not
  // know.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(s.h.machine().drives.Folder())) {
    ++files;
  }
  EXPECT_EQ(files, 3u) << "AL.TST and the two exam files, nothing else";
}

TEST(TestOutputTest, WriteFailureLeavesTheEarlierFileAndAsksForTheDriveAgain) {
  const std::string test = OneLineTest("Alabama", 20);
  const std::vector<std::string> dialogue = {"Y", kEnter, "Y", kEnter};
  Session report(3, test);
  report.h.machine().drives.Put("AL_A.EXM", "the earlier exam\r\n");
  // A form of twenty questions is much longer than 500 characters, so the write breaks off within
  // version 1.
  report.h.machine().drives.FailWritesAfter(500);
  EXPECT_FALSE(report.Run(dialogue, false));
  EXPECT_EQ(kDiskReport, report.Presented(1));
  EXPECT_EQ(report.Exam("AL_A.EXM"), "the earlier exam\r\n");

  Session s(3, test);
  s.h.machine().drives.Put("AL_A.EXM", "the earlier exam\r\n");
  s.h.machine().drives.FailWritesAfter(500);
  // The drive question comes back; every file now fails, so the user gives up.
  ASSERT_TRUE(s.Run(Join({dialogue, {kEnter, kEnter, kEnter, "/"}})));
  EXPECT_EQ(s.Exam("AL_A.EXM"), "the earlier exam\r\n");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(s.h.machine().drives.Folder())) {
    ++files;
  }
  EXPECT_EQ(files, 2u) << "no partial file is left beside the earlier one";
  // The flag is still set after the user has gone back to the menu and left it.
  EXPECT_TRUE(s.h.program().console.failure_flag);
}

TEST(TestOutputTest, PrinterReportsAndTheRunGoesOn) {
  // Not ready at the check and for the job: the report each time, with what the printer said.
  constexpr const char* kNotReady = "PRINTER device not ready. Not on or out of paper";
  Session check(4, kTwoQuestions);
  check.printer().SetReady(false);
  EXPECT_FALSE(check.Run({"Y"}, false));
  EXPECT_EQ(kNotReady, check.Presented(1));
  EXPECT_EQ("CHECK IT OUT.", check.Presented(2));
  Session job(4, kTwoQuestions);
  job.printer().SetReady(false);
  // The first Enter ends the report of the check and the second answers the page header, so the
  // job is tried even though the check failed.
  EXPECT_FALSE(job.Run({"Y", kEnter, kEnter}, false));
  EXPECT_EQ(kNotReady, job.Presented(1));
  EXPECT_EQ("not ready", job.Presented(4)) << "what the printer said";
  Session goes_on(4, kTwoQuestions);
  goes_on.printer().SetReady(false);
  // The third Enter ends the job's report. Choice 4 has no closing message, so the run is then
  // back at the test menu.
  EXPECT_TRUE(goes_on.Run({"Y", kEnter, kEnter, kEnter}));
  EXPECT_TRUE(goes_on.Jobs().empty());
  EXPECT_TRUE(goes_on.h.program().console.failure_flag);
  // An Enter typed during the check does not dismiss the report that follows it.
  Session typed(4, kTwoQuestions);
  typed.printer().SetReady(false);
  typed.h.Keys({"4"}).Line("1").Line("B").Keys({kEnter, "Y"});
  // If this Enter were kept as input it would end the report at once, and the last screen would be
  // a later one.
  typed.h.machine().terminal.AddTypedDuring(kEnter);
  EXPECT_FALSE(typed.h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); }));
  EXPECT_EQ(kNotReady, typed.Presented(1));


  // Any other failure of a job: its own report, with what failed; the next version is printed,
  // and the end says how many were.
  const std::vector<std::string> dialogue = Join({{"Y"}, Typed("2"), {"N", kEnter}});
  Session beep(2, OneLineTest("Alabama", 2));
  beep.printer().FailNextJobs(1);
  EXPECT_FALSE(beep.Run(dialogue, false));
  EXPECT_EQ("The PRINTER did not print this form.", beep.Presented(1));
  EXPECT_EQ("the job failed", beep.Presented(4));
  EXPECT_EQ(kPressEnter, beep.Presented(24));
  EXPECT_EQ(800, beep.h.machine().sound.All().back().frequency_hz);
  Session closing(2, OneLineTest("Alabama", 2));
  closing.printer().FailNextJobs(1);
  // The three Enters end the failure report, pass the alignment pause and answer the page header
  // of version 2. The pause comes even though version 1 was not printed.
  EXPECT_FALSE(closing.Run(Join({dialogue, {kEnter, kEnter, kEnter}}), false));
  EXPECT_EQ("1 of your 2 exam(s) have been printed.", closing.Presented(1));
  Session s(2, OneLineTest("Alabama", 2));
  s.printer().FailNextJobs(1);
  ASSERT_TRUE(s.Run(Join({dialogue, {kEnter, kEnter, kEnter, kEnter}})));
  // The failed job is not among the recorded ones, so the only entry is version 2, which keeps its
  // letter B.
  ASSERT_EQ(s.Jobs().size(), 1u);
  EXPECT_EQ(s.Jobs()[0].title, "Alabama Form B");
}

}  // namespace
}  // namespace volandra
