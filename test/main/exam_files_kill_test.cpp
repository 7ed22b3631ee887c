// Signals while the exam files of a run are being written over those of an earlier run: each file
// is afterwards the earlier one or a complete new one, never a mix or a piece; only SIGKILL may
// leave a temporary file behind. The program is held where the signal is to come (HeldFsync), so
// no case depends on how fast it writes. And a file-size limit: the write fails and is reported.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "support/big_test.h"
#include "support/exam_writing_script.h"
#include "support/file_contents.h"
#include "support/held_fsync.h"
#include "support/program_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Files = std::map<std::string, std::string>;

// The exam files in the folder; files whose names start with "." are left out.
Files ExamFiles(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(".")) files[name] = FileContents(entry.path());
  }
  return files;
}

// The names of the folder's hidden files: temporary files of writes under way.
std::vector<std::string> HiddenFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".")) names.push_back(name);
  }
  return names;
}

// From the title screen to the writing of `versions` forms with answer keys of Alabama's test
// to drive C:, the folder `exams` of the session.
void StartWriting(ProgramSession& session, int versions) {
  for (const ScriptStep& step : ExamWritingScript(versions)) {
    ASSERT_TRUE(session.At(step.wait_for, step.keys)) << step.wait_for << "\n" << session.Screen();
  }
  ASSERT_TRUE(session.At("Enter drive on which you wish the test printed", "C"))
      << session.Screen();
}

// Runs the program with `seed` until it writes the 26 forms. With `kill_at`, the program is held
// as that file is about to take its place, and `signal` comes then; else the run ends normally.
void WriteForms(const Files& earlier, int seed, const std::string& kill_at, Files& after,
                int signal = SIGKILL) {
  ProgramSession session;
  std::ofstream(session.folder() / "AL.TST", std::ios::binary) << BigTest();
  const fs::path exams = session.folder() / "exams";
  fs::create_directory(exams);
  for (const auto& [name, content] : earlier) {
    std::ofstream(exams / name, std::ios::binary) << content;
  }
  const HeldFsync hold(session.folder(), kill_at);
  const std::string options = "--sound=none --seed " + std::to_string(seed) + " --drive C=exams";
  session.Start(options, kill_at.empty() ? VOLANDRA_BINARY : hold.Command(VOLANDRA_BINARY));
  StartWriting(session, 26);
  if (::testing::Test::HasFatalFailure()) return;
  if (kill_at.empty()) {
    ASSERT_TRUE(session.At("Your exam(s) has been printed.", "", 20s)) << session.Screen();
  } else {
    ASSERT_TRUE(hold.WaitHeld()) << session.Screen();
    kill(session.pid(), signal);
    ASSERT_TRUE(session.WaitForEnd(5s));
    if (signal != SIGKILL) {
      EXPECT_EQ(session.ExitStatus(), 128 + signal);
      EXPECT_EQ(HiddenFiles(exams), std::vector<std::string>{});
      EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
    }
  }
  after = ExamFiles(exams);
}

TEST(ExamFilesKillTest, EachFileIsTheEarlierOneOrACompleteNewOneAndOnlySigkillLeavesATemporary) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  Files earlier, renewed;
  WriteForms({}, 1, "", earlier);
  WriteForms({}, 2, "", renewed);
  ASSERT_EQ(earlier.size(), 26u);
  ASSERT_EQ(renewed.size(), 26u);
  ASSERT_NE(earlier.begin()->second, renewed.begin()->second);

  const struct {
    const char* kill_at;
    int signal;
  } cases[] = {{"AL_A.EXM", SIGKILL}, {"AL_M.EXM", SIGKILL}, {"AL_Z.EXM", SIGKILL},
               {"AL_M.EXM", SIGTERM}, {"AL_M.EXM", SIGINT},  {"AL_M.EXM", SIGHUP},
               {"AL_M.EXM", SIGQUIT}};
  for (const auto& [kill_at, signal] : cases) {
    SCOPED_TRACE(std::string(kill_at) + ", signal " + std::to_string(signal));
    Files after;
    WriteForms(earlier, 2, kill_at, after, signal);
    ASSERT_EQ(after.size(), 26u);
    int new_ones = 0;
    for (const auto& [name, content] : after) {
      const bool is_new = content == renewed[name];
      EXPECT_TRUE(is_new || content == earlier[name]) << name << " is neither";
      new_ones += is_new;
    }
    // Killed as that form was to take its place: the ones before it are new, it and those after
    // it are not.
    EXPECT_EQ(new_ones, kill_at[3] - 'A');
  }
}

TEST(ExamFilesKillTest, AFileSizeLimitFailsTheWriteWithTheDiskReport) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  if (ShellOutput("command -v prlimit").empty()) GTEST_SKIP() << "prlimit is not installed";
  ProgramSession session;
  std::ofstream(session.folder() / "AL.TST", std::ios::binary) << BigTest();
  const fs::path exams = session.folder() / "exams";
  fs::create_directory(exams);
  // A form of the big test is some 40 KB.
  session.Start("--sound=none --seed 1 --drive C=exams",
                "prlimit --fsize=16384 " + std::string(VOLANDRA_BINARY));
  StartWriting(session, 3);
  ASSERT_TRUE(session.At("The disk or drive is not available.", "", 10s)) << session.Screen();
  EXPECT_TRUE(session.Running());
  EXPECT_EQ(HiddenFiles(exams), std::vector<std::string>{});
  EXPECT_EQ(ExamFiles(exams), Files{});
  kill(session.pid(), SIGTERM);
  EXPECT_EQ(session.ExitStatus(), 128 + SIGTERM);
  EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
}

}  // namespace
}  // namespace volandra
