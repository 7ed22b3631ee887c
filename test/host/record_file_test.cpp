/*
 * Drives FileRecord against real files in temporary folders and checks what it leaves on disk.
 * Answers go in through Keep and are checked from two sides: by the record's own Totals, Session
 * and Failure, and by reading the file back as bytes or through ReadRecordText. A fixed clock
 * makes the expected lines constant, so whole files can be compared. The cases about several
 * writers use two records open in one process, or forked children released at one moment.
 */
#include "host/record_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/file_contents.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNow = "2026-12-24T09:30:00Z";

FileRecord::Opened OpenAt(const fs::path& path, bool make_folder = false) {
  return FileRecord::Open(path, make_folder, [] { return std::string(kNow); });
}

// Leaves time and session unset, since Keep fills in both. A caller that builds its lines with
// AnswerLine must set them itself.
RecordedAnswer Capital(const char* state, bool right) {
  RecordedAnswer answer;
  answer.kind = "capital";
  answer.state = state;
  answer.right = right;
  return answer;
}

// A record of answers in sessions 1, 2, ... of at least `size` bytes.
std::string RecordOfSize(std::size_t size) {
  std::string text = RecordHeaderLine();
  // Whole sessions of three lines are added, so the text can pass size, with four-digit session
  // numbers by less than 3 x 43 = 129 bytes. Every third session is wrong, so the totals hold both
  // kinds of answer.
  for (int session = 1; text.size() < size; ++session) {
    for (const char* state : {"VT", "NH", "ME"}) {
      RecordedAnswer answer = Capital(state, session % 3 != 0);
      answer.time = kNow;
      answer.session = session;
      text += AnswerLine(answer);
    }
  }
  return text;
}

// Sums the totals of the cards instead of counting lines, because compaction folds answers into
// totals and the number of lines then no longer gives the number of answers.
std::int64_t AnswersIn(const std::string& text) {
  std::int64_t answers = 0;
  for (const auto& [card, totals] : ReadRecordText(text).totals.cards) answers += totals.answers;
  return answers;
}

// Runs `work` in a child process and returns its exit status.
int InChild(const std::function<int()>& work) {
  const pid_t child = fork();
  // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would run
  // and flush a second time.
  if (child == 0) _exit(work());
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives 128 plus the signal's number, as in a shell: SIGKILL, 9, gives
  // 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(RecordFileTest, DefaultPathFollowsXdgStateHome) {
  EXPECT_EQ(DefaultRecordPath("/x/state", "/home/a"), fs::path("/x/state/volandra/record.tsv"));
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/state"}) {
    EXPECT_EQ(DefaultRecordPath(unusable, "/home/a"),
              fs::path("/home/a/.local/state/volandra/record.tsv"));
  }
  // With no usable state folder, the home has to be an absolute path; a null or relative one gives
  // no path.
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
    EXPECT_EQ(opened.record->Totals().Card("capital", "VT").answers, 1);
  }
  EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
  FileRecord::Opened again = OpenAt(path);
  ASSERT_TRUE(again.record) << again.error;
  EXPECT_EQ(again.record->Session(), 2);
  again.record->Keep(Capital("VT", true));
  EXPECT_TRUE(again.record->Failure().empty());
  EXPECT_EQ(FileContents(path), RecordHeaderLine() +
                                    "2026-12-24T09:30:00Z\t1\tcapital\tVT\twrong\n"
                                    "2026-12-24T09:30:00Z\t2\tcapital\tVT\tright\n");
}

TEST(RecordFileTest, ATornLastLineIsEndedBeforeTheNextAnswer) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  const std::string torn = RecordHeaderLine() + "2026-12-24T09:30:00Z\t1\tcapital\tVT\twro";
  std::ofstream(path) << torn;
  FileRecord::Opened opened = OpenAt(path);
  ASSERT_TRUE(opened.record) << opened.error;
  opened.record->Load();
  ASSERT_EQ(opened.record->Warnings().size(), 1u);
  EXPECT_EQ(opened.record->Warnings()[0].line, 2);
  opened.record->Keep(Capital("NH", true));
  // The torn bytes stay and a line end is put after them; appended directly, the new answer would
  // merge into the broken line. The session is still 1, since the torn line does not count as an
  // answer.
  EXPECT_EQ(FileContents(path), torn + "\n2026-12-24T09:30:00Z\t1\tcapital\tNH\tright\n");
}

TEST(RecordFileTest, RefusesWhatIsNoRecord) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "notes.txt") << "shopping list\n";
  // An ordinary one-way open of a FIFO waits for the other end, so a record opened that way would
  // hang the test here instead of giving an error.
  ASSERT_EQ(mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  const struct {
    fs::path path;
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
  EXPECT_EQ(FileContents(folder.path() / "notes.txt"), "shopping list\n");
}

TEST(RecordFileTest, CompactsBeyondOneMegabyteKeepingTotals) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  std::string text = RecordHeaderLine();
  for (int session = 1; text.size() <= kRecordCompactionSize; ++session) {
    for (const char* state : {"VT", "NH", "ME"}) {
      RecordedAnswer answer = Capital(state, session % 3 != 0);
      answer.time = kNow;
      answer.session = session;
      text += AnswerLine(answer);
    }
  }
  std::ofstream(path) << text;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const RecordTotals before = ReadRecordText(text).totals;
  FileRecord::Opened opened = OpenAt(path);
  ASSERT_TRUE(opened.record) << opened.error;
  opened.record->Load();
  EXPECT_TRUE(opened.record->Warnings().empty());
  EXPECT_EQ(opened.record->Totals(), before);
  EXPECT_EQ(opened.record->Session(), before.LastSession() + 1);
  opened.record->Keep(Capital("VT", true));
  const std::string compacted = FileContents(path);
  // The 1000 bytes leave room for the answer that Keep adds to the compacted text, a line of about
  // 43 bytes.
  EXPECT_LE(compacted.size(), kRecordCompactionSize / 2 + 1000);
  RecordTotals after = before;
  RecordedAnswer last = Capital("VT", true);
  last.time = kNow;
  last.session = before.LastSession() + 1;
  after.Add(last);
  EXPECT_EQ(ReadRecordText(compacted).totals, after);
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(RecordFileTest, NoAnswerIsLostWhenAnotherRunCompacts) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  // The target is 200 bytes short of the limit and is passed by less than 129, so B opens a record
  // that is still too small to compact.
  const std::string before = RecordOfSize(kRecordCompactionSize - 200);
  std::ofstream(path) << before;
  // B opens the record below the compaction size and answers on; A opens it beyond, and
  // compacts it, between B's answers.
  FileRecord::Opened b = OpenAt(path);
  ASSERT_TRUE(b.record) << b.error;
  b.record->Load();
  // Twenty lines of about 43 bytes add some 860 bytes, enough to cross the limit before A opens
  // the file.
  for (int i = 0; i < 20; ++i) b.record->Keep(Capital("VT", true));
  FileRecord::Opened a = OpenAt(path);
  ASSERT_TRUE(a.record) << a.error;
  a.record->Load();
  ASSERT_LT(FileContents(path).size(), kRecordCompactionSize) << "A compacted it";
  // The two take turns so that B keeps writing after A has compacted the file under it. An answer
  // that B added to the replaced contents would be missing from the final count.
  for (int i = 0; i < 25; ++i) {
    b.record->Keep(Capital("NH", false));
    a.record->Keep(Capital("ME", true));
  }
  EXPECT_EQ(a.record->Failure(), "");
  EXPECT_EQ(b.record->Failure(), "");
  EXPECT_EQ(AnswersIn(FileContents(path)), AnswersIn(before) + 20 + 25 + 25);
}

TEST(RecordFileTest, ARecordBehindASymlinkIsCompactedWhereTheLinkPoints) {
  TemporaryFolder folder;
  fs::create_directories(folder.path() / "real");
  const fs::path target = folder.path() / "real" / "record.tsv";
  const fs::path link = folder.path() / "record.tsv";
  std::ofstream(target) << RecordOfSize(kRecordCompactionSize + 1000);
  fs::create_symlink("real/record.tsv", link);
  FileRecord::Opened opened = OpenAt(link);
  ASSERT_TRUE(opened.record) << opened.error;
  opened.record->Keep(Capital("VT", true));
  EXPECT_EQ(opened.record->Failure(), "");
  // A rename onto the link's own path would replace the link with a regular file and leave the
  // large target as it was.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "real/record.tsv");
  EXPECT_LT(fs::file_size(target), kRecordCompactionSize);
  // Two endings are accepted, a line whose last field is a time and the plain answer line, so the
  // test does not fix which form the last answer takes after compaction.
  EXPECT_TRUE(FileContents(target).ends_with("\t2026-12-24T09:30:00Z\n") ||
              FileContents(target).ends_with("\tcapital\tVT\tright\n"));
  // Nothing is left beside either.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "real"), fs::directory_iterator()),
            1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(RecordFileTest, RunsCreatingTheRecordAtOnceWriteOneHeader) {
  for (int round = 0; round < 10; ++round) {
    TemporaryFolder folder;
    const fs::path path = folder.path() / "record.tsv";
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int run = 0; run < 6; ++run) {
      const pid_t child = fork();
      if (child == 0) {
        // A pipe reports its end only when the last write end is closed, so a child that kept its
        // copy would block itself and the others for good.
        close(start[1]);
        char go;
        // Every run waits until the pipe closes, then opens and answers at the same instant.
        while (read(start[0], &go, 1) > 0) {
        }
        FileRecord::Opened opened = OpenAt(path);
        if (!opened.record) _exit(1);
        opened.record->Keep(Capital("VT", true));
        _exit(opened.record->Failure().empty() ? 0 : 1);
      }
      children.push_back(child);
    }
    close(start[0]);
    // Once the children have closed their copies this is the last write end, and closing it
    // releases the six runs together.
    close(start[1]);
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string text = FileContents(path);
    EXPECT_TRUE(text.starts_with(RecordHeaderLine())) << text;
    EXPECT_EQ(text.find(RecordHeaderLine(), 1), std::string::npos) << text;
    EXPECT_EQ(AnswersIn(text), 6) << text;
  }
}

TEST(RecordFileTest, AWriteCutShortLeavesNoHalfLineAndIsTold) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  const std::string before = RecordHeaderLine() + "2026-12-24T09:30:00Z\t1\tcapital\tVT\twrong\n";
  std::ofstream(path) << before;
  // A file-size limit a few bytes past the record's end, as `ulimit -f` sets: the next line
  // fits only in part.
  const int status = InChild([&] {
    // By default SIGXFSZ kills the process at the limit; ignored, it lets the write fail with
    // EFBIG, which is the reason the message has to give.
    signal(SIGXFSZ, SIG_IGN);
    // Ten bytes are left for a line of 40. A lowered hard limit cannot be raised again without
    // privilege, so it must not be set in the test process itself.
    const rlimit limit{static_cast<rlim_t>(before.size() + 10),
                       static_cast<rlim_t>(before.size() + 10)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    FileRecord::Opened opened = OpenAt(path);
    if (!opened.record) return 3;
    opened.record->Keep(Capital("NH", true));
    opened.record->Keep(Capital("ME", true));
    return opened.record->Failure() ==
                   "2 answers were not kept: the study record " + path.string() +
                       " could not be written: File too large"
               ? 0
               : 4;
  });
  EXPECT_EQ(status, 0);
  // The part of the line that did fit is gone again, so the file still ends at a whole line.
  EXPECT_EQ(FileContents(path), before);
}

TEST(RecordFileTest, AnswersGoOnIntoARecordRemovedMeanwhile) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  FileRecord::Opened opened = OpenAt(path);
  ASSERT_TRUE(opened.record) << opened.error;
  opened.record->Keep(Capital("VT", true));
  // On Unix a descriptor stays valid after its file's name is removed, so writing on through it
  // would succeed and lose the answer with the unlinked file.
  fs::remove(path);
  opened.record->Keep(Capital("NH", true));
  EXPECT_EQ(FileContents(path), RecordHeaderLine() + "2026-12-24T09:30:00Z\t1\tcapital\tNH\tright\n");
}

TEST(RecordFileTest, TheNameIsKeptOnceAndTestsBesideTheAnswers) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "record.tsv";
  // A new record with a name, the same name again, no name, another name.
  for (const char* name : {"Ann", "Ann", "", "Ann Smith"}) {
    FileRecord::Opened opened = OpenAt(path);
    ASSERT_TRUE(opened.record) << opened.error;
    opened.record->KeepName(name);
    opened.record->Keep(Capital("VT", true));
    // The empty time and the session 0 are placeholders that KeepTest fills in.
    opened.record->KeepTest({"", 0, "A:CAPS.TST", 3, 1, 5});
    EXPECT_EQ(opened.record->Failure(), "");
  }
  const std::string text = FileContents(path);
  // The name stands before the first answer. The second run's lines follow with no name line,
  // because Ann was already recorded.
  EXPECT_TRUE(text.starts_with(RecordHeaderLine() + "name\tAnn\n" + kNow + "\t1\tcapital\tVT\tright\n" +
                               "test\t" + kNow + "\t1\t3\t1\t5\tA:CAPS.TST\n" + kNow + "\t2\t"))
      << text;
  const RecordReading reading = ReadRecordText(text);
  EXPECT_EQ(reading.name, "Ann Smith");
  EXPECT_EQ(reading.tests.size(), 4u);
  // One header, two name lines for Ann and Ann Smith, and four answers with four tests make 11
  // lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 2 + 8);
  // A run that only took a test was a session too.
  FileRecord::Opened opened = OpenAt(path);
  EXPECT_EQ(opened.record->Session(), 5);
}

}  // namespace
}  // namespace volandra
