/*
 * Runs HostDrives against real files to pin down which host file a typed name leads to, how its
 * lines are read and when a written file takes the place of an old one. The DrivesTest fixture
 * lays out a small folder tree and a DriveMap over it, and its tests build HostDrives from that
 * map, so a drive option has to be applied before the object is constructed. Reading goes through
 * OpenForReading and ReadLine, writing through CreateFile, Write and Commit. ScriptedDrives is
 * held to the same commit rule under an injected write failure.
 */
#include "host/host_drives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/file_contents.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, so a deep path can be given at once, and replaces a file that is
// already there. Binary mode keeps "\r\n" as given, and the temporary stream closes within the
// statement, so the content can be read back on return.
void Put(const fs::path& path, std::string_view content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// The first line of the file, or "(cannot be opened)".
std::string FirstLine(Drives& drives, std::string_view typed) {
  std::unique_ptr<InputFile> file = drives.OpenForReading(typed);
  if (file == nullptr) return "(cannot be opened)";
  std::string line;
  // A file that opens but gives no line, whether at its end, too long or failing, reads "(empty)",
  // which keeps it apart from one that was refused.
  return file->ReadLine(line) == InputFile::Result::kLine ? line : "(empty)";
}

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.push_back(entry.path().string());
  }
  // Directory iteration has no fixed order, so two listings can be compared only once sorted.
  std::sort(names.begin(), names.end());
  return names;
}

// Gives each test a fresh tree. A: searches cwd and then samples, B: searches cwd alone. AL.TST is
// in both folders with different text and WY.TST only in samples, so the line read tells which
// folder answered.
class DrivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = folder_.path();
    Put(root / "cwd/AL.TST", "current AL");
    Put(root / "cwd/Sub/Deep/ak.tst", "deep AK");
    Put(root / "samples/AL.TST", "sample AL");
    Put(root / "samples/WY.TST", "sample WY");
    Put(root / "x/c1.tst", "drive X");
    Put(root / "home/tests/HOME.TST", "home");
    // Names without a drive letter start from current_folder, and names beginning with "~" from
    // home_folder.
    map_.current_folder = root / "cwd";
    map_.home_folder = root / "home";
    map_.folders[0] = {root / "cwd", root / "samples"};
    map_.folders[1] = {root / "cwd"};
  }

  TemporaryFolder folder_;
  DriveMap map_;
};

TEST_F(DrivesTest, TypedPathsFindTheirFiles) {
  ASSERT_TRUE(ApplyDriveOption(map_, "x=" + (folder_.path() / "x").string()));
  // Opening a pipe for reading normally waits for a writer, so this name has to be refused without
  // such a wait or the test would hang.
  ASSERT_EQ(0, mkfifo((folder_.path() / "cwd/PIPE.TST").c_str(), 0644));
  HostDrives drives(map_);
  const std::string absolute = (folder_.path() / "x/c1.tst").string();
  // After a drive letter both slashes separate and every part matches in either case:
  // "B:\\SUB\\DEEP\\AK.TST" finds Sub/Deep/ak.tst. Without a letter only the file name is matched
  // that way. The rows need a host file system that tells upper from lower case.
  const struct {
    std::string typed;
    std::string first_line;
  } cases[] = {
      {"A:AL.TST", "current AL"},  // the current folder comes before the samples
      {"a:al.tst", "current AL"},
      {"A:WY.TST", "sample WY"},
      {"B:WY.TST", "(cannot be opened)"},
      {"B:\\SUB\\DEEP\\AK.TST", "deep AK"},
      {"B:sub\\deep/AK.TST", "deep AK"},
      {"X:C1.TST", "drive X"},
      {"C:\\TESTS\\AL.TST", "(cannot be opened)"},
      {"1:AL.TST", "(cannot be opened)"},
      {"Sub/Deep/AK.TST", "deep AK"},
      {"sub/deep/ak.tst", "(cannot be opened)"},  // host folders stand as typed
      {absolute, "drive X"},
      {"~/tests/home.tst", "home"},
      {"B:SUB", "(cannot be opened)"},
      {"B:", "(cannot be opened)"},
      {"B:MISSING.TST", "(cannot be opened)"},
      {"B:PIPE.TST", "(cannot be opened)"},
  };
  const std::vector<std::string> before = Listing(folder_.path());
  for (const auto& c : cases) EXPECT_EQ(c.first_line, FirstLine(drives, c.typed)) << c.typed;
  EXPECT_EQ(before, Listing(folder_.path())) << "reading created something";
}

TEST_F(DrivesTest, UnreadableFileCannotBeOpened) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  // samples also holds an AL.TST, so the refusal expected below shows that an unreadable file in
  // the first folder ends the search instead of letting "sample AL" answer.
  fs::permissions(folder_.path() / "cwd/AL.TST", fs::perms::none);
  HostDrives drives(map_);
  EXPECT_EQ("(cannot be opened)", FirstLine(drives, "A:AL.TST"));
}

TEST_F(DrivesTest, FoldersReadOnceFindTheSameFilesAndAreReadOnlyOnce) {
  // These two names differ only in case, and neither is spelled as the names typed below. Both
  // objects therefore have to settle on the same one of the two.
  Put(folder_.path() / "cwd/Mixed.Tst", "mixed");
  Put(folder_.path() / "cwd/mixed.TST", "second spelling");
  HostDrives each_time(map_);
  HostDrives once(map_);
  once.ReadFoldersOnce();
  for (const char* typed : {"B:MIXED.TST", "b:mixed.tst", "B:SUB\\DEEP\\AK.TST", "A:wy.tst",
                            "B:al.tst", "B:NONE.TST", "al.tst", "Sub/Deep/AK.TST", "C:X.TST"}) {
    EXPECT_EQ(FirstLine(once, typed), FirstLine(each_time, typed)) << typed;
  }
  // A file that comes after the folder was read is found by its own name only.
  Put(folder_.path() / "cwd/LATE.TST", "late");
  EXPECT_EQ(FirstLine(once, "B:LATE.TST"), "late");
  EXPECT_EQ(FirstLine(once, "B:late.tst"), "(cannot be opened)");
  EXPECT_EQ(FirstLine(each_time, "B:late.tst"), "late");
}

TEST(DriveOptionTest, AcceptsLetterEqualsFolderOnly) {
  for (const char* bad : {"", "X", "X=", "1=dir", "XY=dir", "X:dir", "=dir"}) {
    DriveMap map;
    EXPECT_FALSE(ApplyDriveOption(map, bad)) << bad;
  }
  DriveMap map;
  // A relative folder is joined to current_folder when the option is applied, so this has to be
  // set first: "q=tests" becomes /base/tests at index 16, while the absolute /srv/a stays as it
  // is.
  map.current_folder = "/base";
  ASSERT_TRUE(ApplyDriveOption(map, "q=tests"));
  ASSERT_TRUE(ApplyDriveOption(map, "A=/srv/a"));
  EXPECT_EQ(std::vector<fs::path>{"/base/tests"}, map.folders['Q' - 'A']);
  EXPECT_EQ(std::vector<fs::path>{"/srv/a"}, map.folders[0]);
}

TEST_F(DrivesTest, LinesEndWithCrLfOrLfAndAreReadWhole) {
  const std::string long_line(300, 'x');
  // Covers a line ending in CR LF, one in LF, an empty one, one of 300 characters and a last one
  // with no ending, which still counts as a line before kEnd.
  Put(folder_.path() / "cwd/LINES.TST", "one\r\ntwo\n\r\n" + long_line + "\nlast");
  Put(folder_.path() / "cwd/ENDLESS.TST", std::string(100 * 1024, 'y'));
  HostDrives drives(map_);
  std::unique_ptr<InputFile> file = drives.OpenForReading("B:LINES.TST");
  ASSERT_NE(nullptr, file);
  std::vector<std::string> lines;
  std::string line;
  while (file->ReadLine(line) == InputFile::Result::kLine) lines.push_back(line);
  EXPECT_EQ((std::vector<std::string>{"one", "two", "", long_line, "last"}), lines);
  EXPECT_EQ(InputFile::Result::kEnd, file->ReadLine(line));

  file = drives.OpenForReading("B:ENDLESS.TST");
  ASSERT_NE(nullptr, file);
  // 102400 bytes without a line end pass the limit on a line. The reader gives up on the file
  // there, so the next call reports an error, not the remainder as a new line.
  EXPECT_EQ(InputFile::Result::kTooLong, file->ReadLine(line));
  EXPECT_EQ(InputFile::Result::kError, file->ReadLine(line)) << "nothing more is read";
}

TEST_F(DrivesTest, WritesReplaceTheOldFileOnlyWhenCommitted) {
  HostDrives drives(map_);
  const fs::path exam = folder_.path() / "cwd/AL_A.EXM";
  Put(exam, "old");

  std::unique_ptr<OutputFile> dropped = drives.CreateFile("b:al_a.exm");
  ASSERT_NE(nullptr, dropped);
  EXPECT_TRUE(dropped->Write("half of a new"));
  // Checked while the writer is still open: what is written stays out of the exam file until
  // Commit, and destroying the writer without Commit discards it.
  EXPECT_EQ("old", FileContents(exam));
  dropped.reset();
  EXPECT_EQ("old", FileContents(exam));

  std::unique_ptr<OutputFile> file = drives.CreateFile("b:al_a.exm");
  ASSERT_NE(nullptr, file);
  EXPECT_TRUE(file->Write("new\r\n"));
  EXPECT_TRUE(file->Write("exam\r\n"));
  EXPECT_TRUE(file->Commit());
  EXPECT_EQ("new\r\nexam\r\n", FileContents(exam));
  EXPECT_FALSE(fs::exists(folder_.path() / "cwd/al_a.exm"));  // the existing name was kept

  // The typed folder SUB is matched to the existing Sub, while a new file gets its name as typed.
  // Commit without any Write still makes the file.
  std::unique_ptr<OutputFile> fresh = drives.CreateFile("B:\\SUB\\AK_B.EXM");
  ASSERT_NE(nullptr, fresh);
  EXPECT_TRUE(fresh->Commit());
  EXPECT_TRUE(fs::exists(folder_.path() / "cwd/Sub/AK_B.EXM"));

  // Lists only the top level, so AK_B.EXM inside Sub does not appear. A leftover from the dropped
  // or the committed writer would show up as an extra name.
  EXPECT_EQ((std::vector<std::string>{"AL.TST", "AL_A.EXM", "Sub"}), [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_.path() / "cwd")) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }()) << "no new files left behind";
}

TEST_F(DrivesTest, ARewrittenFileKeepsItsModeAndANewOneFollowsTheUmask) {
  HostDrives drives(map_);
  const fs::path key = folder_.path() / "cwd/AL_A.EXM";
  Put(key, "old key");
  chmod(key.c_str(), 0600);
  // With this umask a new file gets 0666 less 027, which is 0640, while the rewritten one keeps
  // its 0600. The umask belongs to the whole process, so it is put back after the writes.
  const mode_t umask_before = umask(027);
  for (const char* typed : {"B:AL_A.EXM", "B:AL_B.EXM"}) {
    std::unique_ptr<OutputFile> file = drives.CreateFile(typed);
    ASSERT_NE(nullptr, file);
    EXPECT_TRUE(file->Write("new"));
    EXPECT_TRUE(file->Commit());
  }
  umask(umask_before);
  struct stat kept {};
  struct stat fresh {};
  ASSERT_EQ(stat(key.c_str(), &kept), 0);
  ASSERT_EQ(stat((folder_.path() / "cwd/AL_B.EXM").c_str(), &fresh), 0);
  EXPECT_EQ(kept.st_mode & 07777, 0600u);
  EXPECT_EQ(fresh.st_mode & 07777, 0640u);
}

TEST_F(DrivesTest, AnExamFileNeverTakesTheModeOfALinkTargetOrItsSpecialBits) {
  HostDrives drives(map_);
  const fs::path cwd = folder_.path() / "cwd";
  Put(cwd / "open.txt", "anyone may write here");
  chmod((cwd / "open.txt").c_str(), 0666);
  Put(cwd / "setuid.bin", "a program");
  chmod((cwd / "setuid.bin").c_str(), 04777);
  fs::create_symlink(cwd / "open.txt", cwd / "AL_A.EXM");
  fs::create_symlink(cwd / "setuid.bin", cwd / "AL_B.EXM");
  // Unlike the two links, this is a regular file, so its own mode counts: 06775 loses the special
  // and execute bits and becomes 0664, with the umask not applied. The links' names get the mode
  // of a new file, 0666 less 022, or 0644.
  Put(cwd / "AL_C.EXM", "old form");
  chmod((cwd / "AL_C.EXM").c_str(), 06775);
  const mode_t umask_before = umask(022);
  for (const char* typed : {"B:AL_A.EXM", "B:AL_B.EXM", "B:AL_C.EXM"}) {
    std::unique_ptr<OutputFile> file = drives.CreateFile(typed);
    ASSERT_NE(nullptr, file) << typed;
    EXPECT_TRUE(file->Write("new"));
    EXPECT_TRUE(file->Commit());
  }
  umask(umask_before);
  const struct {
    const char* name;
    mode_t mode;
  } kCases[] = {{"AL_A.EXM", 0644}, {"AL_B.EXM", 0644}, {"AL_C.EXM", 0664}};
  for (const auto& c : kCases) {
    struct stat written {};
    // lstat looks at the name itself. stat would follow a link that was still there and report its
    // target as a regular file.
    ASSERT_EQ(lstat((cwd / c.name).c_str(), &written), 0) << c.name;
    EXPECT_TRUE(S_ISREG(written.st_mode)) << c.name << " is a file of its own, not the link";
    EXPECT_EQ(written.st_mode & 07777, c.mode) << c.name;
  }
  EXPECT_EQ(FileContents(cwd / "open.txt"), "anyone may write here");
}

TEST_F(DrivesTest, NoFileIsMadeWhereNoneCanBe) {
  HostDrives drives(map_);
  // In turn: a drive with no folder, a missing folder on a drive, a name that is a folder, no name
  // at all, and a missing host folder. CreateFile does not make folders.
  for (const char* typed :
       {"C:AL_A.EXM", "B:NOFOLDER\\AL_A.EXM", "B:SUB", "B:", "nofolder/X.EXM"}) {
    EXPECT_EQ(nullptr, drives.CreateFile(typed)) << typed;
  }
}

TEST(ScriptedDrivesTest, InjectedWriteFailureKeepsTheOldFile) {
  ScriptedDrives drives;
  drives.Put("AL_A.EXM", "old");
  // The first write uses 3 of the 4 bytes allowed and the second would bring the total to 5, so it
  // fails. After a failed write Commit refuses too, which keeps a partial exam from replacing the
  // old one.
  drives.FailWritesAfter(4);
  std::unique_ptr<OutputFile> file = drives.CreateFile("B:AL_A.EXM");
  ASSERT_NE(nullptr, file);
  EXPECT_TRUE(file->Write("abc"));
  EXPECT_FALSE(file->Write("de"));
  EXPECT_FALSE(file->Commit());
  file.reset();
  EXPECT_EQ("old", drives.Contents("AL_A.EXM"));
  drives.RefuseCreate(true);
  EXPECT_EQ(nullptr, drives.CreateFile("B:AL_B.EXM"));
}

}  // namespace
}  // namespace volandra
