/*
 * Checks how FileRecord opens, extends and shrinks a study record on disk. OpenAt passes in a
 * clock that stands still, so whole files can be compared byte for byte after Keep. A record's
 * session number comes from the lines already in the file, which is why several tests open a file
 * that has earlier content.
 */
#include "host/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/file_contents.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNow = "2026-12-24T09:30:00Z";

// make_folder is false unless a test asks for it, so a missing folder is normally an error.
FileRecord::Opened OpenAt(const fs::path& path, bool make_folder = false) {
  return FileRecord::Open(path, make_folder, [] { return std::string(kNow); });
}

// Leaves time and session unset. Keep supplies both when it writes, but a test that builds lines
// or totals itself has to fill them in.
RecordedAnswer Capital(const char* state, bool right) {
  RecordedAnswer answer;
  answer.kind = "capital";
  answer.state = state;
  answer.right = right;
  return answer;
}

TEST(RecordFileTest, DefaultPathFollowsXdgStateHome) {
  EXPECT_EQ(DefaultRecordPath("/x/state", "/home/a"), fs::path("/x/state/volandra/record.tsv"));
  // The cast gives the list one element type, which a bare nullptr would prevent. A relative path
  // counts as unusable, just like an unset or empty one, and the home folder is used instead.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/state"}) {
    EXPECT_EQ(DefaultRecordPath(unusable, "/home/a"),
              fs::path("/home/a/.local/state/volandra/record.tsv"));
  }
  // With no absolute folder from either argument there is no path at all, not a relative one.
  EXPECT_EQ(DefaultRecordPath(nullptr, nullptr), std::nullopt);
  EXPECT_EQ(DefaultRecordPath("", "home"), std::nullopt);
}

TEST(RecordFileTest, AppendsLinesAndCountsSessions) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "state" / "volandra" / "record.tsv";
  {
    FileRecord::Opened opened = OpenAt(path, true);
    ASSERT_TRUE(opened.record) << opened.error;
    EXPECT_EQ(opened.record->Session(), 1);
    opened.record->Keep(Capital("VT", false));
    // The totals in memory include the answer at once, without reopening the file.
    EXPECT_EQ(opened.record->Totals().Card("capital", "VT").answers, 1);
  }
  EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
  FileRecord::Opened again = OpenAt(path);
  ASSERT_TRUE(again.record) << again.error;
  // One more than the highest session in the file, which the first opening left at 1.
  EXPECT_EQ(again.record->Session(), 2);
  again.record->Keep(Capital("VT", true));
  EXPECT_TRUE(again.record->WriteFailure().empty());
  EXPECT_EQ(FileContents(path), RecordHeaderLine() +
                                    "2026-12-24T09:30:00Z\t1\tcapital\tVT\twrong\n"
                                    "2026-12-24T09:30:00Z\t2\tcapital\tVT\tright\n");
}

TEST(RecordFileTest, ATornLastLineIsEndedBeforeTheNextAnswer) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  // The last line stops inside "wrong" and has no line end, as after an interrupted write.
  const std::string torn = RecordHeaderLine() + "2026-12-24T09:30:00Z\t1\tcapital\tVT\twro";
  std::ofstream(path) << torn;
  FileRecord::Opened opened = OpenAt(path);
  ASSERT_TRUE(opened.record) << opened.error;
  ASSERT_EQ(opened.warnings.size(), 1u);
  EXPECT_EQ(opened.warnings[0].line, 2);
  opened.record->Keep(Capital("NH", true));
  // The torn text stays, closed by a line end so that the new answer is not glued to it. It does
  // not count as an answer, so the session is still 1.
  EXPECT_EQ(FileContents(path), torn + "\n2026-12-24T09:30:00Z\t1\tcapital\tNH\tright\n");
}

TEST(RecordFileTest, RefusesWhatIsNoRecord) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "notes.txt") << "shopping list\n";
  ASSERT_EQ(mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  const struct {
    fs::path path;
    // Only the end is compared, since the temporary folder's path is different in each run.
    const char* error_ends;
  } cases[] = {
      {folder.path() / "notes.txt",
       " is not a study record: the first line is not the header of a "
       "study record"},
      {folder.path(), ": Is a directory"},
      {folder.path() / "fifo", " is not a regular file"},
      {folder.path() / "missing" / "record.tsv", ": No such file or directory"},
  };
  for (const auto& c : cases) {
    const FileRecord::Opened opened = OpenAt(c.path);
    EXPECT_FALSE(opened.record);
    EXPECT_TRUE(opened.error.ends_with(c.error_ends)) << opened.error;
  }
  // Refusing a file must leave it as it was, without a header or an answer added.
  EXPECT_EQ(FileContents(folder.path() / "notes.txt"), "shopping list\n");
}

TEST(RecordFileTest, CompactsBeyondOneMegabyteKeepingTotals) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  std::string text = RecordHeaderLine();
  // Adds three answers per session, all wrong in every third one, until the text is just over the
  // limit.
  for (int session = 1; text.size() <= kRecordCompactionSize; ++session) {
    for (const char* state : {"VT", "NH", "ME"}) {
      RecordedAnswer answer = Capital(state, session % 3 != 0);
      answer.time = kNow;
      answer.session = session;
      text += AnswerLine(answer);
    }
  }
  std::ofstream(path) << text;
  // Mode 0640 is set explicitly, so that the check at the end can tell a preserved mode from the
  // one a new file would usually get.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const RecordTotals before = ReadRecordText(text).totals;
  FileRecord::Opened opened = OpenAt(path);
  ASSERT_TRUE(opened.record) << opened.error;
  EXPECT_TRUE(opened.warnings.empty());
  EXPECT_EQ(opened.record->Totals(), before);
  EXPECT_EQ(opened.record->Session(), before.LastSession() + 1);
  opened.record->Keep(Capital("VT", true));
  const std::string compacted = FileContents(path);
  EXPECT_LE(compacted.size(), kRecordCompactionSize / 2 + 1000);
  RecordTotals after = before;
  RecordedAnswer last = Capital("VT", true);
  last.time = kNow;
  last.session = before.LastSession() + 1;
  after.Add(last);
  // Totals are compared, not lines, because a compacted file need not hold every single answer.
  // The expected value is the old totals plus the one answer kept after opening.
  EXPECT_EQ(ReadRecordText(compacted).totals, after);
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace volandra
