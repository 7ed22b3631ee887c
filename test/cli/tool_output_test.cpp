// The tools' standard output as a shell gives it: a full disk, a reader that goes away, a
// terminal that must not receive the control bytes of a file's name.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "support/file_contents.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

const std::string kTest = "Alaska,1,2\r\n\\Capital?\\\r\nJuneau\r\nNome\r\n";

// The shell's `command`, run in `folder`; its exit status.
int ShellIn(const std::filesystem::path& folder, const std::string& command) {
  const int status = std::system(("cd '" + folder.string() + "' && " + command).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ToolOutputTest, OutputThatCannotBeWrittenFailsTheRunWithTheReason) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "AK.TST") << kTest;
  for (const char* arguments :
       {"--check AK.TST", "--help", "--version", "--make-exams AK.TST --forms 1",
        "--progress --record=" VOLANDRA_TEST_DATA "/record/other.tsv"}) {
    EXPECT_EQ(ShellIn(folder.path(), VOLANDRA_BINARY " " + std::string(arguments) +
                                         " >/dev/full 2>err"),
              1)
        << arguments;
    EXPECT_EQ(FileContents(folder.path() / "err"),
              "volandra: cannot write to standard output: No space left on device\n")
        << arguments;
  }
}

// The check stops at the first line that finds no reader and says so, instead of checking on
// unseen and ending as if all was well.
TEST(ToolOutputTest, ACheckStopsWhenItsReaderHasGone) {
  TemporaryFolder folder;
  std::string files;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "T" + std::to_string(i) + ".TST";
    std::ofstream(folder.path() / name) << kTest;
    files += " " + name;
  }
  EXPECT_EQ(ShellIn(folder.path(), "{ " VOLANDRA_BINARY " --check" + files +
                                       " 2>err; echo $? >status; } | head -1 >/dev/null"),
            0);
  EXPECT_EQ(FileContents(folder.path() / "status"), "1\n");
  EXPECT_EQ(FileContents(folder.path() / "err"),
            "volandra: cannot write to standard output: Broken pipe\n");
}

// ESC ] 0 ; ... BEL would retitle the teacher's terminal; the name is shown quoted instead.
TEST(ToolOutputTest, ControlBytesOfANameAreShownQuoted) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "\x1b]0;owned\a.TST") << kTest;
  EXPECT_EQ(ShellIn(folder.path(), VOLANDRA_BINARY " --check \"$(printf '\\033]0;owned\\a.TST')\""
                                                   " \"$(printf 'gone\\r.TST')\" >out 2>&1"),
            1);
  EXPECT_EQ(FileContents(folder.path() / "out"),
            "$'\\033'']0;owned'$'\\a''.TST': 1 question of 2 choices, \"Alaska\"\n"
            "'gone'$'\\r''.TST': error: the file cannot be opened: No such file or directory.\n");
  EXPECT_EQ(ShellIn(folder.path(), VOLANDRA_BINARY " --progress \"$(printf 'a\\033[2J')\" >out 2>&1"),
            1);
  const std::string shown = FileContents(folder.path() / "out");
  EXPECT_TRUE(shown.starts_with("'a'$'\\033''[2J': error: the study record cannot be opened: No "
                                "such file or directory\nrecord  "))
      << shown;
  EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
  EXPECT_EQ(ShellIn(folder.path(), VOLANDRA_BINARY " \"$(printf 'a\\033[2J')\" >out 2>&1"), 2);
  EXPECT_EQ(FileContents(folder.path() / "out"),
            "volandra: unexpected argument: 'a'$'\\033''[2J' (volandra --help lists the "
            "options)\n");
}

}  // namespace
}  // namespace volandra
