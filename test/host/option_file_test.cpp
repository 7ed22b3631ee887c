// The files that options name: what each kind of thing at the name becomes.

#include "host/option_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "support/file_contents.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

TEST(OptionFileTest, EachKindOfNameIsOpenedSafely) {
  const TemporaryFolder folder;
  const fs::path kept = folder.path() / "kept.txt";
  std::ofstream(kept) << "the teacher's notes";
  fs::create_symlink(kept, folder.path() / "link.trace");
  // The folder of its target is absent too, so an open that went through the link could not create
  // the file.
  fs::create_symlink(folder.path() / "nowhere" / "x", folder.path() / "dangling.trace");
  std::ofstream(folder.path() / "old.trace") << "an earlier trace";
  // Opening a pipe for writing normally waits for a reader; with the time of 0 given below, the
  // missing reader is reported at once.
  ASSERT_EQ(mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  const struct {
    fs::path name;
    const char* failure;  // empty when it opens
  } cases[] = {
      {folder.path() / "link.trace", ""},
      {folder.path() / "dangling.trace", ""},
      {folder.path() / "old.trace", ""},
      {folder.path() / "new.trace", ""},
      {"/dev/null", ""},
      {folder.path() / "fifo", "nothing reads from it"},
      {folder.path() / "missing" / "x.trace", "No such file or directory"},
      {folder.path(), "Is a directory"},
  };
  for (const auto& c : cases) {
    const Outcome<int> fd = CreateOptionFile(c.name, std::chrono::milliseconds(0));
    if (*c.failure != '\0') {
      ASSERT_FALSE(fd) << c.name;
      EXPECT_EQ(fd.words(), c.failure) << c.name;
      continue;
    }
    ASSERT_TRUE(fd) << c.name << ": " << fd.words();
    EXPECT_EQ(write(*fd, "x", 1), 1) << c.name;
    // The descriptor belongs to the caller, who has to close it.
    close(*fd);
    // The device is written to in place: it is no regular file and gives nothing back when read.
    if (c.name != "/dev/null") {
      // A link is replaced by the file, never followed.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.name))) << c.name;
      // Exactly the one byte written, so the text that old.trace held before is gone.
      EXPECT_EQ(FileContents(c.name), "x") << c.name;
    }
  }
  // Had the write gone through link.trace, these notes would have changed.
  EXPECT_EQ(FileContents(kept), "the teacher's notes");
  EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
}

}  // namespace
}  // namespace volandra
