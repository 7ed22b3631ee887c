#pragma once
// A program started by the benchmarks on a pseudo-terminal of 80 x 25, as on a user's terminal.

#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

struct PtyRun {
  pid_t pid = -1;  // -1: no pseudo-terminal could be had
  int master = -1;
  std::chrono::steady_clock::time_point start;  // taken just before the fork
};

// Starts `argv` (a path, or a name found on PATH) in `folder` (empty: this one) under
// TERM=xterm-256color and a UTF-8 locale.
inline PtyRun StartOnPty(const std::vector<std::string>& argv, const std::string& folder = "") {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  PtyRun run;
  run.start = std::chrono::steady_clock::now();
  run.pid = forkpty(&run.master, nullptr, nullptr, &size);
  if (run.pid == 0) {
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return run;
}

// Ends the run at once, reading what it still writes until it is gone.
inline void EndPtyRun(const PtyRun& run) {
  kill(run.pid, SIGKILL);
  int status = 0;
  char buffer[4096];
  while (waitpid(run.pid, &status, WNOHANG) == 0) {
    if (read(run.master, buffer, sizeof buffer) <= 0) usleep(1000);
  }
  close(run.master);
}
