// The study record as the program keeps it: nothing anywhere without --record; with it, the
// answers in the default file of the XDG state folder; --practice asking Vermont first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/file_contents.h"
#include "support/program_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every file below the folder, as paths relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The program with a home and a state folder of its own, made empty in the session's folder.
struct RecordRun {
  RecordRun() {
    fs::create_directories(home());
    fs::create_directories(state());
  }
  void Start(const std::string& options) {
    before = FilesBelow(session.folder());
    session.Start("--sound=none " + options, "env HOME=" + home().string() + " XDG_STATE_HOME=" +
                                                 state().string() + " " + VOLANDRA_BINARY);
  }
  fs::path home() const { return session.folder() / "home"; }
  fs::path state() const { return session.folder() / "state"; }
  // Answers the first capital question with `answer`, leaves the quiz at the second and the
  // program at the menu. A practising quiz shows its opening and closing lines.
  void AnswerOneCapital(const std::string& answer, bool right, bool practising = false) {
    ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
    ASSERT_TRUE(session.At("Enter your choice", "2")) << session.Screen();
    ASSERT_TRUE(session.At("Guess The Capital", "")) << session.Screen();
    opening = session.Screen();
    session.tmux().SendKeys("Enter");
    ASSERT_TRUE(session.At("Question  1", "-l '" + answer + "'")) << session.Screen();
    first_question = session.Screen();
    ASSERT_TRUE(session.At(answer, "Enter")) << session.Screen();
    if (right) {
      ASSERT_TRUE(session.At("Press the <ENTER> Key to Continue", "Enter")) << session.Screen();
    } else {
      ASSERT_TRUE(session.At("Review Question (Y/N)", "n")) << session.Screen();
    }
    ASSERT_TRUE(session.At("Question  2", "/ Enter")) << session.Screen();
    if (practising) {
      ASSERT_TRUE(session.At("known: ", "")) << session.Screen();
      closing = session.Screen();
      session.tmux().SendKeys("Enter");
    }
    ASSERT_TRUE(session.At("Enter your choice", "0")) << session.Screen();
    ASSERT_TRUE(session.At("Are you sure you want to stop?", "Enter")) << session.Screen();
    ASSERT_TRUE(session.WaitForEnd(5s));
    EXPECT_EQ(session.ExitStatus(), 0);
  }

  ProgramSession session;
  std::vector<std::string> before;
  std::string first_question;
  std::string opening;
  std::string closing;
};

TEST(RecordRunTest, NothingIsWrittenWithoutRecord) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  RecordRun run;
  run.Start("--seed 1");
  run.AnswerOneCapital("Nowhere", false);
  EXPECT_TRUE(fs::is_empty(run.home()));
  EXPECT_TRUE(fs::is_empty(run.state()));
  // Beside the program only what the session's shell writes.
  for (const std::string& file : FilesBelow(run.session.folder())) {
    const bool shells = file == "run.sh" || file.starts_with("pid") || file.starts_with("modes_") ||
                        file.starts_with("exit_status");
    EXPECT_TRUE(shells || std::count(run.before.begin(), run.before.end(), file) == 1) << file;
  }
}

TEST(RecordRunTest, RecordKeepsTheAnswersInTheStateFolder) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  RecordRun run;
  run.Start("--seed 1 --record");
  run.AnswerOneCapital("Nowhere", false);
  EXPECT_TRUE(fs::is_empty(run.home()));
  const std::string text = FileContents(run.state() / "volandra" / "record.tsv");
  ASSERT_TRUE(text.starts_with("time\tsession\tkind\tstate\tresult\tnotes\n")) << text;
  const std::string line = text.substr(text.find('\n') + 1);
  // One line: the time, session 1, the kind and a state, the result.
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << text;
  EXPECT_EQ(line.substr(20, 11), "\t1\tcapital\t") << line;
  EXPECT_TRUE(line.ends_with("\twrong\n")) << line;
}

TEST(RecordRunTest, PracticeAsksTheMostMissedCapitalFirst) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  RecordRun run;
  std::ofstream(run.session.folder() / "record.tsv")
      << "# volandra study record\tversion 1\ttime\tsession\tkind\tstate\tresult\tnotes\n"
         "2026-12-20T10:00:00Z\t1\tcapital\tNH\twrong\n"
         "2026-12-20T10:01:00Z\t1\tcapital\tVT\twrong\n"
         "2026-12-21T10:00:00Z\t2\tcapital\tVT\twrong\thint\n";
  run.Start("--seed 3 --practice --record=record.tsv");
  run.AnswerOneCapital("Montpelier", true, true);
  EXPECT_NE(run.opening.find("practising 2 missed states and 48 new states"), std::string::npos)
      << run.opening;
  EXPECT_NE(run.closing.find("learned: Vermont"), std::string::npos) << run.closing;
  EXPECT_NE(run.closing.find("known: 0 of 50"), std::string::npos) << run.closing;
  EXPECT_TRUE(run.first_question.find("Vermont") != std::string::npos ||
              run.first_question.find("Green Mountain") != std::string::npos)
      << run.first_question;
  const std::string text = FileContents(run.session.folder() / "record.tsv");
  EXPECT_TRUE(text.ends_with("\t3\tcapital\tVT\tright\n")) << text;
  const std::string report =
      ShellOutput(std::string(VOLANDRA_BINARY) + " --progress --record=" +
                  (run.session.folder() / "record.tsv").string() + " --format=tsv");
  EXPECT_NE(report.find("\nVT\tVermont\t\t2\t\t\t\t\t\n"), std::string::npos) << report;
  EXPECT_TRUE(fs::is_empty(run.state()));
}

}  // namespace
}  // namespace volandra
