// The desktop entry's command started as a desktop starts it, under Xvfb with the machine's
// x-terminal-emulator (xterm, 80 x 24 by default): the program gets a terminal of 80 x 25 and the
// window carries its title.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_contents.h"
#include "support/tmux_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

const fs::path kBuild = fs::path(VOLANDRA_BINARY).parent_path();

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

class DesktopLaunchTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& pid : {terminal_pid_, server_pid_}) {
      if (!pid.empty()) ShellOutput("kill " + pid + " 2>/dev/null");
    }
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  fs::path folder_;
  std::string server_pid_;
  std::string terminal_pid_;
};

TEST_F(DesktopLaunchTest, TheEntryOpensTheProgramAt80x25InXterm) {
  if (ShellOutput("for t in Xvfb xterm x-terminal-emulator xwininfo stty; do command -v $t "
                  ">/dev/null || exit; done; echo yes") != "yes\n") {
    GTEST_SKIP() << "Xvfb, xterm or xwininfo is missing (scripts/setup installs them)";
  }
  folder_ = fs::temp_directory_path() / ("volandra-desktop-" + std::to_string(getpid()));
  fs::create_directories(folder_);

  // The entry runs the launcher; this copy of it starts the program of this build.
  const std::string entry = FileContents(kBuild / "volandra.desktop");
  ASSERT_NE(entry.find("\nTerminal=false\n"), std::string::npos) << entry;
  const std::size_t exec = entry.find("\nExec=");
  ASSERT_NE(exec, std::string::npos);
  const std::string command = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
  ASSERT_TRUE(command.ends_with("/volandra-terminal")) << command;
  std::string launcher = FileContents(kBuild / "volandra-terminal");
  const std::size_t program = launcher.find("-e '");
  ASSERT_NE(program, std::string::npos) << launcher;
  launcher.replace(program + 4, launcher.find('\'', program + 4) - program - 4, VOLANDRA_BINARY);
  std::ofstream(folder_ / "volandra-terminal") << launcher;

  const fs::path display_file = folder_ / "display";
  server_pid_ = Trimmed(ShellOutput("Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>'" +
                                    display_file.string() + "' >/dev/null 2>&1 & echo $!"));
  ASSERT_TRUE(WaitUntil([&] { return !Trimmed(FileContents(display_file)).empty(); }, seconds(20)));
  const std::string display = "DISPLAY=:" + Trimmed(FileContents(display_file)) + " ";

  // The seed marks this test's program among any others running.
  const std::string marker = "--seed " + std::to_string(getpid());
  terminal_pid_ = Trimmed(ShellOutput("cd '" + folder_.string() + "' && " + display +
                                      "sh ./volandra-terminal " + marker +
                                      " --sound=none >/dev/null 2>&1 & echo $!"));
  std::string pid;
  ASSERT_TRUE(WaitUntil(
      [&] {
        pid =
            Trimmed(ShellOutput("for p in $(pgrep -x volandra); do tr '\\0' ' ' "
                                "</proc/$p/cmdline 2>/dev/null | grep -q -e '" +
                                marker + " ' && echo $p; done"));
        return !pid.empty();
      },
      seconds(20)))
      << "the program did not start";
  std::string size;
  EXPECT_TRUE(WaitUntil(
      [&] {
        size = ShellOutput("stty -F /proc/" + pid + "/fd/0 size 2>/dev/null");
        return size == "25 80\n";
      },
      seconds(10)))
      << size;
  EXPECT_TRUE(WaitUntil(
      [&] {
        return ShellOutput(display + "xwininfo -root -tree 2>/dev/null").find("\"VOLANDRA\"") !=
               std::string::npos;
      },
      seconds(10)));
  // At that size the program stays at its title screen, waiting for a key.
  EXPECT_TRUE(fs::exists("/proc/" + pid));
}

}  // namespace
}  // namespace volandra
