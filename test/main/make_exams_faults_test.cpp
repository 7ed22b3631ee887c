// --make-exams is all or nothing: a run that a signal ends, or that cannot write every form (a
// folder in the way, a disk that fills up), leaves the folder exactly as it was, with no new form
// and no temporary file, and says why. The program is held where the signal is to come.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "support/big_test.h"
#include "support/file_contents.h"
#include "support/held_fsync.h"
#include "support/scripted_machine.h"
#include "support/silent_server.h"

extern char** environ;

namespace volandra {
namespace {

namespace fs = std::filesystem;
// Names and a hash of the bytes, so that a failure shows names, not forms.
using Files = std::map<std::string, std::size_t>;

// Every entry of the folder, hidden ones too; a folder stands as "(folder)".
Files Contents(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] =
        std::hash<std::string>()(entry.is_directory() ? "(folder)" : FileContents(entry.path()));
  }
  return files;
}

// A run of the program by sh in `folder`, with its output in the file "output" there.
class ToolRun {
 public:
  ToolRun(const fs::path& folder, const std::string& command) : folder_(folder) {
    const std::string line = "cd '" + folder.string() + "' && exec " + command + " >output 2>&1";
    const char* argv[] = {"/bin/sh", "-c", line.c_str(), nullptr};
    if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = -1;
    }
  }
  pid_t pid() const { return pid_; }
  // 128 + signal for a run a signal ended.
  int Status() {
    int status = 0;
    if (pid_ < 0 || waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  std::string Output() const { return FileContents(folder_ / "output"); }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
};

const std::string kMake =
    std::string(VOLANDRA_BINARY) + " --make-exams AL.TST --forms 26 --key --out exams";

// A folder with the big test and, in exams/, the 26 forms of an earlier run (seed 1).
struct EarlierRun {
  TemporaryFolder folder;
  fs::path exams = folder.path() / "exams";
  Files before;

  EarlierRun() {
    std::ofstream(folder.path() / "AL.TST", std::ios::binary) << BigTest();
    fs::create_directory(exams);
    ToolRun run(folder.path(), kMake + " --seed 1");
    EXPECT_EQ(run.Status(), 0) << run.Output();
    before = Contents(exams);
    EXPECT_EQ(before.size(), 26u);
  }
};

TEST(MakeExamsFaultsTest, ASignalWhileTheFormsAreWrittenLeavesTheFolderAsItWas) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE("signal " + std::to_string(signal));
    EarlierRun earlier;
    // Held as the last form is finished under its temporary name, with the 25 before it waiting
    // under theirs, before any form takes its place.
    const HeldFsync hold(earlier.folder.path(), "AL_Z.EXM");
    ToolRun run(earlier.folder.path(), hold.Command(kMake + " --seed 2"));
    ASSERT_TRUE(hold.WaitHeld()) << run.Output();
    kill(run.pid(), signal);
    if (signal == SIGPIPE) {
      // Ignored, as a printer pipe's failure must be reported: the run goes on and completes.
      hold.Release();
      EXPECT_EQ(run.Status(), 0) << run.Output();
      const Files after = Contents(earlier.exams);
      ASSERT_EQ(after.size(), 26u);
      for (const auto& [name, content] : after) EXPECT_NE(content, earlier.before.at(name));
    } else {
      EXPECT_EQ(run.Status(), 128 + signal) << run.Output();
      EXPECT_EQ(Contents(earlier.exams), earlier.before);
    }
  }
}

// Mounts a tmpfs of `size` bytes on the folder; false where this process may not.
bool MountSmallDisk(const fs::path& folder, const std::string& size) {
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

TEST(MakeExamsFaultsTest, AFolderInTheWayOrAFullDiskLeavesTheFolderAsItWasAndSaysWhy) {
  {
    EarlierRun earlier;
    fs::remove(earlier.exams / "AL_C.EXM");
    fs::create_directory(earlier.exams / "AL_C.EXM");
    const Files before = Contents(earlier.exams);
    ToolRun run(earlier.folder.path(), kMake + " --seed 2");
    EXPECT_EQ(run.Status(), 1);
    EXPECT_EQ(run.Output(),
              "volandra: exams/AL_C.EXM: the file cannot be created: Is a directory\n");
    EXPECT_EQ(Contents(earlier.exams), before);
  }
  // Each form of the big test is some 40 KB: the disk fills up at the third of 26, beside five
  // small earlier forms. Where no disk can be mounted, a file-size limit stands in.
  TemporaryFolder folder;
  std::ofstream(folder.path() / "AL.TST", std::ios::binary) << BigTest();
  const fs::path exams = folder.path() / "exams";
  fs::create_directory(exams);
  const bool mounted = MountSmallDisk(exams, "100k");
  for (const char letter : {'A', 'B', 'C', 'D', 'E'}) {
    std::ofstream(exams / ("AL_" + std::string(1, letter) + ".EXM")) << "earlier " << letter;
  }
  const Files before = Contents(exams);
  ToolRun run(folder.path(), (mounted ? "" : "prlimit --fsize=16384 ") + kMake + " --seed 2");
  EXPECT_EQ(run.Status(), 1);
  const std::string cause = mounted ? "No space left on device" : "File too large";
  EXPECT_NE(run.Output().find("the file cannot be written: " + cause + "\n"), std::string::npos)
      << run.Output();
  EXPECT_EQ(Contents(exams), before);
  if (mounted) umount(exams.c_str());
}

// A print server that answers a byte every 0.1 s without end: the run checks the printer first,
// gives up by the printer's time (4.5 s) and prints nothing; it was held for minutes.
TEST(MakeExamsFaultsTest, APrintServerThatTricklesEndsTheRunWithNothingPrinted) {
#ifndef VOLANDRA_WITH_CUPS
  GTEST_SKIP() << "built without CUPS";
#endif
  SilentServer server(SilentServer::Answer::kTrickle);
  ASSERT_TRUE(server.Listening());
  TemporaryFolder folder;
  std::ofstream(folder.path() / "AL.TST", std::ios::binary) << BigTest();
  ToolRun run(folder.path(), "env CUPS_SERVER=" + server.Socket().string() + " " + VOLANDRA_BINARY +
                                 " --make-exams AL.TST --forms 3 --print --printer=cups:q");
  EXPECT_EQ(run.Status(), 1);
  EXPECT_EQ(run.Output(),
            "volandra: the printer is not ready (not on, off line or out of paper): the print "
            "server " +
                server.Socket().string() + " did not answer in time\n");
}

// A scheduler that takes each job's document and then never answers, or closes the connection
// during it: nothing was printed, and the run says so and exits 1 (it said "printed ... Form A"
// and exited 0). The queue's name from the server reaches the output quoted, not raw.
TEST(MakeExamsFaultsTest, AJobWhoseDocumentIsNotAnsweredIsNotPrinted) {
#ifndef VOLANDRA_WITH_CUPS
  GTEST_SKIP() << "built without CUPS";
#endif
  const struct {
    SilentServer::Answer answer;
    const char* reason;
  } cases[] = {
      {SilentServer::Answer::kNotToTheDocument, " did not answer in time\n"},
      {SilentServer::Answer::kClosesDuringTheDocument, " did not answer\n"},
  };
  for (const auto& c : cases) {
    SilentServer server(c.answer);
    ASSERT_TRUE(server.Listening());
    TemporaryFolder folder;
    std::ofstream(folder.path() / "AL.TST", std::ios::binary)
        << "Alabama,1,2\r\n\\Capital?\\\r\nMontgomery\r\nMobile\r\n";
    ToolRun run(folder.path(), "env CUPS_SERVER=" + server.Socket().string() + " " +
                                   VOLANDRA_BINARY + " --make-exams AL.TST --forms 2 --print");
    EXPECT_EQ(run.Status(), 1);
    EXPECT_EQ(run.Output(),
              "volandra: the printer failed to print Alabama Form A: the print queue "
              "'q'$'\\033'']0;owned'$'\\a' did not take the job: the print server " +
                  server.Socket().string() + c.reason);
  }
}

}  // namespace
}  // namespace volandra
