// volandra --progress on a fixture record: the report's numbers, as text and as TSV, and the
// class's table of several records.

#include "cli/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "host/host_drives.h"
#include "machine/shown_text.h"
#include "states/progress_report.h"
#include "states/state_codes.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

const std::string kStudent = VOLANDRA_TEST_DATA "/record/student.tsv";
const std::string kOther = VOLANDRA_TEST_DATA "/record/other.tsv";
// A record of the new header with a name, sessions over four days and a test taken on the screen.
const std::string kNamed = VOLANDRA_TEST_DATA "/record/named.tsv";

struct Shown {
  int status;
  std::string out;
  std::string err;
};

// The third argument, false, makes a missing record an error; the last test passes true and gets a
// hint on how to start instead.
Shown Report(ProgressFormat format) {
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  const int status = ShowProgress(drives, kStudent, false, format, out, err);
  return {status, out.str(), err.str()};
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ProgressTest, ReportOfAFixtureRecord) {
  const Shown text = Report(ProgressFormat::kText);
  EXPECT_EQ(text.status, 0);
  // The torn last line is told and left out.
  EXPECT_EQ(text.err, kStudent + ":11: warning: a torn or unknown line is skipped\n");
  // A share is over the kind's own answers, rounded: 2 of 6 capitals is 33%, 4 of 5 nicknames 80%,
  // and 7 of 13 in all 54%. A kind with no answers shows a dash, not 0%. NH, ME and CA have one
  // miss each and stand with the latest last answer first; that answer may be a right one, as for
  // NH.
  EXPECT_TRUE(text.out.starts_with(
      "Answers by kind of question (near misses: wrong by a slip of typing)\n"
      "  kind       answers    right  near misses\n"
      "  name             1     100%            0\n"
      "  capital          6      33%            0\n"
      "  region           1       0%            0\n"
      "  rank             0        -            0\n"
      "  date             0        -            0\n"
      "  nickname         5      80%            0\n"
      "  map              0        -            0\n"
      "  all             13      54%            0\n"
      "\n"
      "States missed most\n"
      "  state                   misses  last answer\n"
      "  VT Vermont                   3  capital wrong, 2026-12-22T10:01:00Z\n"
      "  NH New Hampshire             1  capital right, 2026-12-22T10:00:00Z\n"
      "  ME Maine                     1  region wrong, 2026-12-21T10:02:00Z\n"
      "  CA California                1  nickname right, 2026-12-01T08:00:00Z\n"))
      << text.out;
  // The seven columns are the kinds in the order of the first table, and a number is the box of
  // that card. California was asked its nickname, now in box 3; a dash means the kind was not
  // asked about that state.
  for (const char* row : {"  DE Delaware               -       -      -    -    -        -   -\n",
                          "  VT Vermont                -       1      -    -    -        -   -\n",
                          "  AL Alabama                2       -      -    -    -        -   -\n",
                          "  CA California             -       -      -    -    -        3   -\n"}) {
    EXPECT_TRUE(Has(text.out, row)) << row;
  }
  const Shown tsv = Report(ProgressFormat::kTsv);
  EXPECT_EQ(tsv.status, 0);
  // TSV gives shares as fractions and leaves a field empty where the text has a dash: rank has 0
  // answers, 0 right, no share and 0 near misses. New Hampshire's 2 is in the fourth column, box
  // capital.
  for (const char* row : {"kind\tanswers\tright\tshare right\tnear "
                          "misses\nname\t1\t1\t1.00\t0\ncapital\t6\t2\t0.33\t0\n",
                          "rank\t0\t0\t\t0\n", "all\t13\t7\t0.54\t0\n",
                          "VT\tVermont\t3\tcapital\twrong\t2026-12-22T10:01:00Z\n",
                          "\nstate\tname\tbox name\tbox capital\tbox region\tbox rank\tbox "
                          "date\tbox nickname\tbox map\nDE\tDelaware\t\t\t\t\t\t\t\n",
                          "NH\tNew Hampshire\t\t2\t\t\t\t\t\n"}) {
    EXPECT_TRUE(Has(tsv.out, row)) << row;
  }
}

TEST(ProgressTest, OneRowPerRecordOfAClass) {
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  // The file that cannot be opened stands in the middle: the records before and after it still get
  // their rows, and the status is 1 all the same.
  EXPECT_EQ(
      ShowClassProgress(drives, {kStudent, "missing.tsv", kOther}, ProgressFormat::kTsv, out, err),
      1);
  // other.tsv has one session, and its two trend fields are empty. The last field stops at three
  // states: California is missed once as well, but comes after New Hampshire and Maine and is left
  // out.
  EXPECT_TRUE(out.str().starts_with(
      "record\tstudent\tanswers\tright\tshare right\tshare name\tshare capital\tshare "
      "region\tshare rank\tshare date\tshare nickname\tshare map\tsessions\tlast session\tshare right first "
      "sessions\tshare right last sessions\tmissed most\n" +
      kStudent + "\t\t13\t7\t0.54\t1.00\t0.33\t0.00\t\t\t0.80\t\t5\t2026-12-22T10:01:00Z\t0.33\t0.50\tVT "
                 "3, NH 1, ME 1\n" +
      kOther + "\t\t2\t1\t0.50\t\t\t\t0.50\t\t\t\t1\t2026-12-20T10:00:00Z\t\t\tTX 1\n\n"))
      << out.str();
  EXPECT_TRUE(Has(err.str(),
                  "missing.tsv: error: the study record cannot be opened: No such file or "
                  "directory\n"))
      << err.str();
}

// The class table's columns stay in line on the terminal whatever the names: an accented letter
// takes one column however many bytes it has, and a name longer than the column widens it.
TEST(ProgressTest, TheClassTableKeepsItsColumnsForAnyName) {
  TemporaryFolder folder;
  const std::vector<std::string> names = {"Zoë Ångström.tsv", "Ana.tsv",
                                          "a record with a name longer than thirty columns.tsv"};
  std::vector<std::string> files;
  for (const std::string& name : names) {
    // The files are copies of one record with two answers, so the answers column reads 2 in each
    // row and the rows differ by name alone.
    std::filesystem::copy_file(kOther, folder.path() / name);
    files.push_back((folder.path() / name).string());
  }
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  ASSERT_EQ(ShowClassProgress(drives, files, ProgressFormat::kText, out, err), 0) << err.str();
  std::istringstream table(out.str());
  std::vector<std::size_t> answers_ends;
  // The first table, up to the blank line.
  for (std::string row; std::getline(table, row) && !row.empty();) {
    // The end of the answers column, in terminal columns.
    const std::size_t end = row.find(row.starts_with("record") ? "answers" : "2 ");
    ASSERT_NE(end, std::string::npos) << row;
    // find counts bytes, so the row is cut there and measured in terminal columns. Adding the
    // width of the match, 7 for the word answers or 1 for the digit 2, gives the right edge of the
    // column.
    answers_ends.push_back(DisplayWidth(std::string_view(row).substr(0, end)) +
                           (row.starts_with("record") ? 7 : 1));
  }
  // One header row and one row per file; without this, a table that ended early could pass.
  ASSERT_EQ(answers_ends.size(), names.size() + 1) << out.str();
  for (const std::size_t end : answers_ends) EXPECT_EQ(end, answers_ends.front()) << out.str();
}

// A share with a miss is never shown as all right, nor one with a right answer as none.
TEST(ProgressTest, SharesRoundButNeverToAllOrNone) {
  StateData data;
  LoadStateData(data);
  // Plain rounding would show 199 of 200, 99.5%, as 100% and 1 of 201, just under 0.5%, as 0%;
  // they are held at 99% and 1%. Other shares round as usual: 1 of 8, 12.5%, is 13%.
  const struct {
    std::int64_t right, answers;
    const char* text;
    const char* tsv;
  } cases[] = {
      {1, 1, "100%", "1.00"}, {199, 200, "99%", "0.99"}, {999, 1000, "99%", "0.99"},
      {1, 201, "1%", "0.01"}, {0, 3, "0%", "0.00"},      {2, 3, "67%", "0.67"},
      {1, 8, "13%", "0.13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + " of " + std::to_string(c.answers));
    RecordTotals totals;
    totals.cards[{"capital", "VT"}] =
        CardTotals{c.answers, c.right, 0, 0, 1, 1, false, "2026-12-20T10:00:00Z"};
    const std::string text = ProgressReport(totals, data, ProgressFormat::kText);
    const std::string answers = std::to_string(c.answers);
    // Answers and share are each set to the right in 9 columns: 200 and 99% both have 6 spaces of
    // padding.
    EXPECT_TRUE(Has(text, "  capital  " + std::string(9 - answers.size(), ' ') + answers +
                              std::string(9 - std::string(c.text).size(), ' ') + c.text +
                              std::string(12, ' ') + "0\n"))
        << text;
    const std::string tsv = ProgressReport(totals, data, ProgressFormat::kTsv);
    EXPECT_TRUE(
        Has(tsv, "\ncapital\t" + answers + "\t" + std::to_string(c.right) + "\t" + c.tsv + "\t0\n"))
        << tsv;
  }
}

// Slips of typing are counted apart: a student who slips is not shown as not knowing.
TEST(ProgressTest, NearMissesAreCountedApartFromMisses) {
  StateData data;
  LoadStateData(data);
  // The totals come from record text, not from cards filled in by hand, so the optional near-miss
  // field at the end of a line is read here too.
  std::string text = RecordHeaderLine();
  for (const char* line :
       {"capital\tMN\twrong\tnear-miss", "capital\tMN\twrong\tnear-miss", "capital\tVT\twrong",
        "capital\tMN\tright", "name\tOH\twrong\tnear-miss"}) {
    text += std::string("2026-12-20T10:00:00Z\t1\t") + line + "\n";
  }
  const RecordTotals totals = ReadRecordText(text).totals;
  const std::string report = ProgressReport(totals, data, ProgressFormat::kText);
  // A near miss is still an answer and still not right, so it lowers the share: of four capitals
  // one is right, 25%, two are slips, and the remaining one is the miss for Vermont.
  EXPECT_TRUE(Has(report, "  name             1       0%            1\n")) << report;
  EXPECT_TRUE(Has(report, "  capital          4      25%            2\n")) << report;
  EXPECT_TRUE(Has(report, "  all              5      20%            3\n")) << report;
  // Only Vermont was missed; Minnesota and Ohio were slips.
  EXPECT_TRUE(Has(report,
                  "States missed most\n  state                   misses  last answer\n"
                  "  VT Vermont                   1  capital wrong, 2026-12-20T10:00:00Z\n\n"))
      << report;
  EXPECT_TRUE(
      Has(ProgressReport(totals, data, ProgressFormat::kTsv), "\ncapital\t4\t1\t0.25\t2\n"));
  // The boxes have words.
  EXPECT_TRUE(Has(report,
                  "(1 missed: back every session, 2 learning: every 2nd, 3 growing: every "
                  "4th,\n4 nearly known: every 8th, 5 known: every 16th; - never asked)\n"))
      << report;
}

// The browser's map of boxes: a state in the lowest box of the kinds asked about it, 0 unasked.
TEST(ProgressTest, AStateIsInTheLowestBoxOfItsCards) {
  std::ifstream file(kStudent, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::array<int, 50> boxes = StateBoxes(ReadRecordText(text.str()).totals);
  // The first entry of the code table is passed over, so the index into boxes is one less than the
  // place in the table: VT is entry 14 and box 13. The code must be in the table, as the result of
  // find is used as it stands.
  const auto box = [&](const std::string& code) {
    const auto& codes = PostalCodesByState();
    const auto found = std::find(codes.begin() + 1, codes.end(), code);
    return boxes[static_cast<std::size_t>(found - codes.begin() - 1)];
  };
  // These agree with the reports of the same record: VT's capital is in box 1, NH's in 2, CA's
  // nickname in 3, and DE has no card.
  EXPECT_EQ(box("VT"), 1);
  EXPECT_EQ(box("NH"), 2);
  EXPECT_EQ(box("CA"), 3);
  EXPECT_EQ(box("DE"), 0);
  RecordTotals totals;
  // Two kinds asked about Vermont give it one box, 2, and the other 49 states stay at 0.
  totals.cards[{"nickname", "VT"}] = CardTotals{3, 3, 0, 0, 4, 2, true, "2026-12-20T10:00:00Z"};
  totals.cards[{"date", "VT"}] = CardTotals{2, 1, 0, 0, 2, 2, true, "2026-12-20T10:01:00Z"};
  const std::array<int, 50> vermont = StateBoxes(totals);
  EXPECT_EQ(vermont[13], 2);  // Vermont, the 14th state
  EXPECT_EQ(std::count(vermont.begin(), vermont.end(), 0), 49);
}

// A record that cannot be read is told with the reason, and the report exits 1.
TEST(ProgressTest, ARecordThatCannotBeReadIsToldWhy) {
  TemporaryFolder folder;
  // The line of zeros is longer than 64 KB, but the first line has to be the header and is
  // refused, not skipped as a later long line is.
  const std::string header = RecordHeaderLine();
  // Zeros as the first line: refused there, not after what follows it.
  std::ofstream(folder.path() / "zeros.tsv")
      << std::string(100000, '\0') << "\n" << header << std::string(70000, 'x') << "\n";
  // The length is passed because the bytes hold zeros, at which a plain C string would end. The
  // literal is split after \x7f since a hex escape runs on through the hex digits that follow and
  // would take in the E.
  std::ofstream(folder.path() / "binary.tsv") << std::string(
      "\x7f"
      "ELF\x02\x01\0\0",
      8);
  const struct {
    std::string file;
    std::string error;
  } cases[] = {
      {(folder.path() / "missing.tsv").string(),
       ": error: the study record cannot be opened: No such file or directory\n"},
      {folder.path().string(), ": error: the study record cannot be opened: Is a directory\n"},
      {"/dev/null", ": error: the study record cannot be opened: it is not a regular file\n"},
      {(folder.path() / "zeros.tsv").string(),
       ":1: error: the first line is not the header of a study record\n"},
      {(folder.path() / "binary.tsv").string(),
       ":1: error: the first line is not the header of a study record\n"},
  };
  HostDrives drives(DefaultDriveMap());
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(ShowProgress(drives, c.file, false, ProgressFormat::kText, out, err), 1) << c.file;
    EXPECT_EQ(err.str(), c.file + c.error);
    EXPECT_EQ(out.str(), "") << c.file;
  }
}

TEST(ProgressTest, ALineBeyond64KbIsSkippedAndTheReadingGoesOn) {
  TemporaryFolder folder;
  const std::string answer = "2026-12-20T10:00:00Z\t3\tcapital\tVT\twrong\n";
  // Long lines ended by LF and by CR LF, one at the end without an ending.
  const std::string file = (folder.path() / "long.tsv").string();
  std::ofstream(file) << RecordHeaderLine() << std::string(70000, 'x') << "\n"
                      << answer << std::string(200000, 'y') << "\r\n"
                      << answer << "torn\n"
                      << std::string(65537, 'z');
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  EXPECT_EQ(ShowProgress(drives, file, false, ProgressFormat::kTsv, out, err), 0);
  EXPECT_EQ(err.str(), file + ":2: warning: a line longer than 64 KB is skipped\n" + file +
                           ":4: warning: a line longer than 64 KB is skipped\n" + file +
                           ":6: warning: a torn or unknown line is skipped\n" + file +
                           ":7: warning: a line longer than 64 KB is skipped\n");
  // The two answers between the long lines are both read, and both are wrong.
  EXPECT_TRUE(Has(out.str(), "\ncapital\t2\t0\t0.00\t")) << out.str();
}

TEST(ProgressTest, AStudentsNameSessionsTrendAndTests) {
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  ASSERT_EQ(ShowProgress(drives, kNamed, false, ProgressFormat::kText, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // The trend fits the record's 6 answers with 4 right: 1 of 3 in the first two sessions, 33%, and
  // 3 of 3 in the last two. Times are cut to the date here, while the TSV keeps them in full.
  EXPECT_TRUE(out.str().ends_with("\nSessions\n"
                                  "  student: Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m, \"Z\"\n"
                                  "  sessions: 4, the last on 2026-12-23\n"
                                  "  trend: 33% right in the first 2 sessions, 100% in the last 2\n"
                                  "\nTests taken on the screen\n"
                                  "  test        date        right  wrong  questions\n"
                                  "  A:CAPS.TST  2026-12-21      8      2         10\n"))
      << out.str();
}

TEST(ProgressTest, TheClassByNameWithTrendTestsAndTheStatesMostMissed) {
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  ASSERT_EQ(ShowClassProgress(drives, {kNamed, kStudent, kOther}, ProgressFormat::kTsv, out, err),
            0);
  const std::string tsv = out.str();
  // Misses are summed over the records: Vermont has 1 in named.tsv and 3 in student.tsv, together
  // 4 from 2 students. The name's comma and quotation marks stand unquoted in TSV, where tabs part
  // the fields.
  for (const std::string& row : {
           kNamed + "\tZo\xC3\xAB \xC3\x85ngstr\xC3\xB6m, \"Z\"\t6\t4\t0.67\t1.00\t0.60\t\t\t\t\t\t4\t"
                    "2026-12-23T10:01:00Z\t0.33\t1.00\tNH 1, VT 1\n",
           "\nrecord\tstudent\ttest\ttime\tright\twrong\tquestions\n" + kNamed +
               "\tZo\xC3\xAB \xC3\x85ngstr\xC3\xB6m, \"Z\"\tA:CAPS.TST\t2026-12-21T11:00:00Z\t8\t2\t10\n",
           // Vermont and New Hampshire are missed by two students, Vermont more often.
           std::string("\nstate\tname\tstudents\tmisses\nVT\tVermont\t2\t4\nNH\tNew "
                       "Hampshire\t2\t2\nME\tMaine\t1\t1\n"),
       }) {
    EXPECT_TRUE(Has(tsv, row)) << row << "\nin\n" << tsv;
  }
  // The same as CSV: the name's comma and quotes quoted, the missed states' commas too.
  std::ostringstream csv;
  // In CSV a field with a comma or quotation marks is put in quotes and its own quotation marks
  // are doubled. Empty fields keep their commas, so the columns stay in place.
  ShowClassProgress(drives, {kNamed}, ProgressFormat::kCsv, csv, err);
  EXPECT_TRUE(Has(csv.str(), "\n" + kNamed + ",\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m, \"\"Z\"\"\",6,4,0.67,"
                                             "1.00,0.60,,,,,,4,2026-12-23T10:01:00Z,0.33,1.00,\"NH 1, VT 1\"\n"))
      << csv.str();
  // As text, each student by name in the later tables.
  std::ostringstream text;
  // The student column takes the width of the name, 17 terminal columns though 20 bytes; with a
  // gap of two, the next column begins 19 after it.
  ShowClassProgress(drives, {kNamed}, ProgressFormat::kText, text, err);
  EXPECT_TRUE(Has(text.str(), "\nTests taken on the screen\n"
                              "  student            test        date        right  wrong  questions\n"
                              "  Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m, \"Z\"  A:CAPS.TST  2026-12-21      8      2"
                              "         10\n"))
      << text.str();
}

TEST(ProgressTest, BeforeAnythingIsRecordedItSaysHowToStart) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "empty.tsv") << RecordHeaderLine();
  HostDrives drives(DefaultDriveMap());
  // A missing file and one with a header alone are treated the same: with the third argument true,
  // both give the hint, status 0 and nothing on the error stream.
  for (const std::string& file :
       {(folder.path() / "missing.tsv").string(), (folder.path() / "empty.tsv").string()}) {
    std::ostringstream out, err;
    EXPECT_EQ(ShowProgress(drives, file, true, ProgressFormat::kText, out, err), 0) << file;
    EXPECT_TRUE(out.str().starts_with("Nothing is recorded yet: answers are kept from a run with "
                                      "--record"))
        << out.str();
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
}  // namespace volandra
