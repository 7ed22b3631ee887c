// Figures of the terminal front end, each beside a simple reference, measured on a pseudo-
// terminal of 80 x 25 that runs terminal_demo:
//   - CPU time used during a 10 s key wait, against asking for a key every millisecond;
//   - bytes sent for the first full screen, for a change of one row, and for a change of every
//     cell (what drawing without change tracking would send every time);
//   - time from start to the first drawn screen, against starting a program that prints a byte;
//   - time for a lone ESC to be read, against an ordinary key;
//   - the share of a session's bytes that are runs of eight or more blanks under TERM=vt100
//     (no background colour erase, no repeat), the whole program driven through its screens,
//     against a tenth.
// Usage: terminal_bench [--wait-seconds N] [--runs N]

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
  pid_t pid = -1;
  int master = -1;
  int log = -1;  // the demo's log, read through a pipe
  Clock::time_point started;
};

// Runs `argv` on a new pseudo-terminal of 80 x 25 with TERM set; the demo's --log goes to fd 3.
Child Start(const std::vector<std::string>& argv, const char* term) {
  int log_pipe[2];
  if (pipe(log_pipe) != 0) std::exit(1);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  Child child;
  child.started = Clock::now();
  child.pid = forkpty(&child.master, nullptr, nullptr, &size);
  if (child.pid < 0) std::exit(1);
  if (child.pid == 0) {
    dup2(log_pipe[1], 3);
    setenv("TERM", term, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(log_pipe[1]);
  child.log = log_pipe[0];
  fcntl(child.master, F_SETFL, O_NONBLOCK);
  return child;
}

struct Reader {
  explicit Reader(Child& c) : child(c) {}
  Child& child;
  long bytes = 0;  // read from the terminal since the last Until
  std::string log;
  std::string line_found;

  // Reads the terminal and the log until the log has a line starting with `line` (or the child
  // ends); returns the bytes the terminal received meanwhile.
  long Until(const std::string& line) {
    for (;;) {
      const auto at = log.find(line);
      if (at != std::string::npos && log.find('\n', at) != std::string::npos) {
        Drain();
        const auto end = log.find('\n', at);
        line_found = log.substr(at, end - at);
        log.erase(0, end + 1);
        const long taken = bytes;
        bytes = 0;
        return taken;
      }
      pollfd fds[2] = {{child.master, POLLIN, 0}, {child.log, POLLIN, 0}};
      if (poll(fds, 2, 60000) <= 0) {
        std::fprintf(stderr, "no \"%s\" from the demo\n", line.c_str());
        std::exit(1);
      }
      if (fds[0].revents != 0) Drain();
      if (fds[1].revents != 0) {
        char buffer[512];
        const ssize_t n = read(child.log, buffer, sizeof buffer);
        if (n <= 0) {
          std::fprintf(stderr, "the demo ended before \"%s\"\n", line.c_str());
          std::exit(1);
        }
        log.append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  void Drain() {
    char buffer[4096];
    ssize_t n;
    while ((n = read(child.master, buffer, sizeof buffer)) > 0) bytes += n;
  }
};

void Finish(Child& child) {
  char buffer[4096];
  int status;
  while (waitpid(child.pid, &status, WNOHANG) == 0) {
    if (read(child.master, buffer, sizeof buffer) <= 0) usleep(1000);
  }
  close(child.master);
  close(child.log);
}

long CpuDuringWait(const std::string& demo, const char* mode, int milliseconds) {
  Child child =
      Start({demo, "--log", "/dev/fd/3", mode, std::to_string(milliseconds)}, "xterm-256color");
  Reader reader(child);
  reader.Until("ready");
  reader.Until("cpu_us ");
  Finish(child);
  return std::atol(reader.line_found.c_str() + std::strlen("cpu_us "));
}

struct Bytes {
  long first_screen, one_row, every_cell;
};

Bytes BytesSent(const std::string& demo, const char* term) {
  Child child = Start({demo, "--log", "/dev/fd/3"}, term);
  Reader reader(child);
  Bytes bytes{};
  bytes.first_screen = reader.Until("drawn 1");
  write(child.master, "r", 1);
  bytes.one_row = reader.Until("drawn 2");
  write(child.master, "f", 1);
  bytes.every_cell = reader.Until("drawn 3");
  write(child.master, "q", 1);
  reader.Until("drawn 4");
  Finish(child);
  return bytes;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds from a key's bytes to the demo's reading of it: a lone ESC and an ordinary key.
std::pair<double, double> KeyDelays(const std::string& demo, int runs) {
  Child child = Start({demo, "--log", "/dev/fd/3"}, "xterm-256color");
  Reader reader(child);
  reader.Until("drawn 1");
  std::vector<double> escape, letter;
  for (int run = 0; run < runs; ++run) {
    auto start = Clock::now();
    write(child.master, "x", 1);
    reader.Until("key 78");
    letter.push_back(Since(start));
    start = Clock::now();
    write(child.master, "\x1B", 1);
    reader.Until("key 1b");
    escape.push_back(Since(start));
  }
  write(child.master, "q", 1);
  reader.Until("key 71");
  Finish(child);
  return {Median(escape), Median(letter)};
}

// Everything the terminal receives until it has been quiet for `quiet`.
std::string ReadUntilQuiet(int master, std::chrono::milliseconds quiet) {
  std::string bytes;
  pollfd fd{master, POLLIN, 0};
  while (poll(&fd, 1, static_cast<int>(quiet.count())) > 0) {
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

struct BlankRuns {
  long bytes = 0;
  long in_runs = 0;  // bytes in runs of eight or more blanks
};

// The program under TERM=vt100 through a session of its screens: a capital quiz with a right
// and a wrong answer and the review of the state, the review of all summaries, the directions,
// Alaska's test on the screen, and the exit.
BlankRuns Vt100Session(const std::string& program) {
  Child child = Start({program, "--sound=none", "--seed", "1"}, "vt100");
  const char* const keys[] = {"\r", "2", "\r", "Annapolis\r", "\r", "x\r", "y", "\r", "/\r",
                              "8", "\r", "\x1B[6~", "\x1B[6~", "\x1B[6~", "\x1B[4~", "\x1B",
                              "\r", "D", "\r", "T", "1", "2\r", "\r", "\r", "A\r", "/\r",
                              "0", "0", "\r"};
  std::string sent = ReadUntilQuiet(child.master, std::chrono::milliseconds(1500));
  for (const char* key : keys) {
    write(child.master, key, std::strlen(key));
    sent += ReadUntilQuiet(child.master, std::chrono::milliseconds(1000));
  }
  // Whatever screen the session ended on, the program ends.
  kill(child.pid, SIGTERM);
  Finish(child);
  BlankRuns runs;
  runs.bytes = static_cast<long>(sent.size());
  for (std::size_t at = 0; at < sent.size();) {
    const std::size_t end = std::min(sent.find_first_not_of(' ', at), sent.size());
    if (end - at >= 8) runs.in_runs += static_cast<long>(end - at);
    at = end == at ? at + 1 : end;
  }
  return runs;
}

double StartMilliseconds(const std::vector<std::string>& argv, const std::string& until) {
  Child child = Start(argv, "xterm-256color");
  Reader reader(child);
  if (until.empty()) {
    char byte;
    pollfd fd{child.master, POLLIN, 0};
    while (poll(&fd, 1, 5000) > 0 && read(child.master, &byte, 1) != 1) {
    }
  } else {
    reader.Until(until);
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - child.started).count();
  if (!until.empty()) write(child.master, "q", 1);
  Finish(child);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  int wait_seconds = 10;
  int runs = 21;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--wait-seconds") == 0) wait_seconds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
  }
  const std::string demo = VOLANDRA_TERMINAL_DEMO;

  const BlankRuns blanks = Vt100Session(VOLANDRA_BINARY);
  std::printf(
      "Session under vt100: %ld bytes, %ld in runs of 8 or more blanks; share %.3f against a "
      "tenth: ratio %.2f\n",
      blanks.bytes, blanks.in_runs, static_cast<double>(blanks.in_runs) / blanks.bytes,
      static_cast<double>(blanks.in_runs) / blanks.bytes / 0.1);

  const long waiting = CpuDuringWait(demo, "--wait-ms", wait_seconds * 1000);
  const long polling = CpuDuringWait(demo, "--poll-ms", wait_seconds * 1000);
  std::printf("CPU during a %d s key wait: %.2f ms; asking every 1 ms: %.2f ms; ratio %.4f\n",
              wait_seconds, waiting / 1000.0, polling / 1000.0,
              polling > 0 ? static_cast<double>(waiting) / polling : 0.0);

  for (const char* term : {"xterm-256color", "screen"}) {
    const Bytes bytes = BytesSent(demo, term);
    std::printf(
        "Bytes (%s): first screen %ld; one row changed %ld; every cell changed %ld; "
        "row / every cell %.3f\n",
        term, bytes.first_screen, bytes.one_row, bytes.every_cell,
        static_cast<double>(bytes.one_row) / static_cast<double>(bytes.every_cell));
  }

  const auto [escape, letter] = KeyDelays(demo, runs);
  std::printf("Key read (median of %d): lone ESC %.2f ms; the letter x %.2f ms; ratio %.1f\n", runs,
              escape, letter, escape / letter);

  std::vector<double> demo_ms, echo_ms;
  for (int run = 0; run < runs; ++run) {
    demo_ms.push_back(StartMilliseconds({demo, "--log", "/dev/fd/3"}, "drawn 1"));
    echo_ms.push_back(StartMilliseconds({"/bin/echo", "x"}, ""));
  }
  std::printf(
      "Start to first screen (median of %d): %.2f ms; /bin/echo's first byte: %.2f ms; "
      "ratio %.1f\n",
      runs, Median(demo_ms), Median(echo_ms), Median(demo_ms) / Median(echo_ms));
  return 0;
}
