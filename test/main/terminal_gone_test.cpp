// The terminal goes away under the program (its pseudo-terminal is closed): it ends at once and
// spends next to no CPU on the way, whether it is told by SIGHUP or only by the end of input.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <string>

#include "support/file_contents.h"
#include "support/program_session.h"

namespace volandra {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The program on a pseudo-terminal of the test's own, so that the test is its parent and can
// take its resource use when it ends.
class ProgramOnPty {
 public:
  explicit ProgramOnPty(bool ignore_hangup) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (ignore_hangup) signal(SIGHUP, SIG_IGN);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      execl(VOLANDRA_BINARY, VOLANDRA_BINARY, "--sound=none", "--seed", "1",
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ProgramOnPty() {
    if (master_ >= 0) close(master_);
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0 && master_ >= 0; }

  // Reads what the program draws until `text` has come; false after five seconds.
  bool WaitFor(const std::string& text) {
    const auto end = SteadyClock::now() + 5s;
    while (output_.find(text) == std::string::npos) {
      if (SteadyClock::now() > end) return false;
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
    output_.clear();
    return true;
  }
  void Type(const std::string& keys) const {
    EXPECT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // User and system CPU seconds so far, from the kernel's counts.
  double CpuSeconds() const {
    std::istringstream stat(FileContents("/proc/" + std::to_string(pid_) + "/stat"));
    std::string field;
    // Fields 14 and 15 are utime and stime; the name in field 2 holds no blank here.
    for (int i = 1; i <= 13; ++i) stat >> field;
    long user = 0, system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  void ClosePty() {
    close(master_);
    master_ = -1;
  }

  // Waits up to `limit` for the end; the CPU seconds of the whole run, or -1 if it did not end.
  double WaitForEnd(std::chrono::milliseconds limit) {
    const auto end = SteadyClock::now() + limit;
    for (;;) {
      int status = 0;
      rusage usage{};
      if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
        ended_ = true;
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
      }
      if (SteadyClock::now() > end) return -1;
      usleep(5000);
    }
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string output_;
};

TEST(TerminalGoneTest, ClosingThePtyEndsTheProgramAtOnceAndCheaply) {
  for (const bool ignore_hangup : {false, true}) {
    SCOPED_TRACE(ignore_hangup ? "SIGHUP ignored" : "SIGHUP as usual");
    ProgramOnPty program(ignore_hangup);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.WaitFor("ENTER"));
    program.Type("\r");
    ASSERT_TRUE(program.WaitFor("choice"));
    usleep(100000);  // settled in its wait for a key
    const double before = program.CpuSeconds();
    program.ClosePty();
    const double total = program.WaitForEnd(1s);
    ASSERT_GE(total, 0) << "still running a second after the terminal went away";
    EXPECT_LT(total - before, 0.1);
  }
}

}  // namespace
}  // namespace volandra
