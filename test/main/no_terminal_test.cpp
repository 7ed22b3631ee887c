// Started without a usable terminal (standard input closed, a terminal type that cannot move the
// cursor, output to a pipe), the program says in one line what it needs and ends with status 1.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

namespace volandra {
namespace {

using namespace std::chrono_literals;

enum class Fault { kInputClosed, kDumbTerminal, kOutputToPipe };

struct Outcome {
  bool ended = false;
  int status = -1;
  std::string errors;   // what it wrote on stderr
  std::string output;   // on stdout, when that is the pipe
  bool cooked = false;  // the pseudo-terminal in its line modes when the program had ended
};

// Everything readable from `fd` until its end or until `end`.
void ReadUntil(int fd, std::string& into, std::chrono::steady_clock::time_point end) {
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    into.append(buffer, static_cast<std::size_t>(n));
  }
}

// Runs the program on a pseudo-terminal of its own, with the fault made in the child.
Outcome Start(Fault fault) {
  int errors[2];
  int output[2];
  if (pipe(errors) != 0 || pipe(output) != 0) return {};
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    dup2(errors[1], STDERR_FILENO);
    setenv("TERM", fault == Fault::kDumbTerminal ? "dumb" : "xterm-256color", 1);
    if (fault == Fault::kInputClosed) close(STDIN_FILENO);
    if (fault == Fault::kOutputToPipe) dup2(output[1], STDOUT_FILENO);
    execl(VOLANDRA_BINARY, VOLANDRA_BINARY, "--sound=none", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(errors[1]);
  close(output[1]);
  Outcome outcome;
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      outcome.ended = true;
      outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    usleep(5000);
  }
  if (!outcome.ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  termios modes{};
  outcome.cooked = tcgetattr(master, &modes) == 0 && (modes.c_lflag & ICANON) != 0 &&
                   (modes.c_lflag & ECHO) != 0 && (modes.c_oflag & ONLCR) != 0;
  ReadUntil(errors[0], outcome.errors, std::chrono::steady_clock::now() + 200ms);
  ReadUntil(output[0], outcome.output, std::chrono::steady_clock::now() + 200ms);
  close(errors[0]);
  close(output[0]);
  close(master);
  return outcome;
}

TEST(NoTerminalTest, EachSaysWhatItNeedsAndEndsWithOneWithinASecond) {
  const struct {
    Fault fault;
    const char* name;
    const char* message;
  } cases[] = {
      {Fault::kInputClosed, "input closed", "volandra: needs a terminal as its standard input\n"},
      {Fault::kDumbTerminal, "TERM=dumb",
       "volandra: the terminal type \"dumb\" cannot move the cursor; it needs one that can, such "
       "as xterm\n"},
      {Fault::kOutputToPipe, "output to a pipe",
       "volandra: needs a terminal as its standard output\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Start(c.fault);
    ASSERT_TRUE(outcome.ended) << "still running after a second";
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, c.message);
    EXPECT_EQ(outcome.output, "") << "nothing written into the pipe";
    EXPECT_TRUE(outcome.cooked) << "the terminal left as it was";
  }
}

}  // namespace
}  // namespace volandra
