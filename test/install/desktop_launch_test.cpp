// The desktop entry's command started as a desktop starts it, under Xvfb with the machine's
// x-terminal-emulator (xterm, 80 x 24 by default): the program gets a terminal of 80 x 25 and the
// window carries its title; the program's title screen is shown there.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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

  // Installed into a prefix of its own, the entry runs the launcher there, which starts the
  // program there: none of them names the prefix the build was configured with.
  const fs::path prefix = folder_ / "prefix";
  ASSERT_EQ(ShellOutput("cmake --install '" + kBuild.string() + "' --prefix '" + prefix.string() +
                        "' >/dev/null 2>&1; echo $?"),
            "0\n");
  const std::string entry = FileContents(prefix / "share/applications/volandra.desktop");
  ASSERT_NE(entry.find("\nTerminal=false\n"), std::string::npos) << entry;
  const fs::path launcher = prefix / "libexec/volandra/volandra-terminal";
  EXPECT_NE(entry.find("\nExec=" + launcher.string() + "\n"), std::string::npos) << entry;
  EXPECT_NE(FileContents(launcher).find("-e '" + (prefix / "bin/volandra").string() + "'"),
            std::string::npos)
      << FileContents(launcher);

  const fs::path display_file = folder_ / "display";
  server_pid_ = Trimmed(ShellOutput("Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>'" +
                                    display_file.string() + "' >/dev/null 2>&1 & echo $!"));
  ASSERT_TRUE(WaitUntil([&] { return !Trimmed(FileContents(display_file)).empty(); }, seconds(20)));
  const std::string display = "DISPLAY=:" + Trimmed(FileContents(display_file)) + " ";

  // The seed marks this test's program among any others running.
  const std::string marker = "--seed " + std::to_string(getpid());
  // The trace, passed through the terminal to the program, says what the program showed.
  const fs::path trace = folder_ / "trace";
  terminal_pid_ = Trimmed(ShellOutput("cd '" + folder_.string() + "' && " + display +
                                      "VOLANDRA_TRACE='" + trace.string() + "' " +
                                      "sh '" + launcher.string() + "' " + marker +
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
  // At that size the program shows its title screen and waits there for a key.
  EXPECT_TRUE(WaitUntil(
      [&] { return FileContents(trace).find("Press the <ENTER> Key") != std::string::npos; },
      seconds(10)))
      << FileContents(trace);
  EXPECT_TRUE(fs::exists("/proc/" + pid));
}

}  // namespace
}  // namespace volandra
