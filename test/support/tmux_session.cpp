/*
 * Drives a private tmux server through shell commands. Start writes the command into run.sh and
 * runs that in a detached pane; keys go in through send-keys, and the screen is polled back as
 * text. The end of the command is seen through the file exit_status, not through tmux.
 */
#include "support/tmux_session.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace volandra {

namespace fs = std::filesystem;

std::string ShellOutput(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// Tests the condition before looking at the clock, so it is tried at least once even with a limit
// of zero.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool TmuxSession::Available() {
  return ShellOutput("tmux -V 2>/dev/null").rfind("tmux", 0) == 0;
}

TmuxSession::TmuxSession() {
  char pattern[] = "/tmp/volandra-tmux-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = pattern;
  // Unsetting TMUX lets this work from inside another tmux, /dev/null keeps the user's
  // configuration out, and the process id with the folder name gives each session its own server.
  tmux_ = "env -u TMUX LC_ALL=C.UTF-8 TERM=xterm-256color tmux -u -f /dev/null -L volandra-" +
          std::to_string(getpid()) + "-" + folder_.filename().string() + " ";
}

TmuxSession::~TmuxSession() {
  Tmux("kill-server 2>/dev/null");
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void TmuxSession::Start(const std::string& command, int columns, int rows) {
  std::ofstream script(folder_ / "run.sh");
  // The status file is renamed into place so that WaitForExit cannot read it half written. The
  // final sleep keeps the pane open, so the last screen can still be captured.
  script << "cd '" << folder_.string() << "'\n"
         << command << "\necho $? > exit_status.tmp && mv exit_status.tmp exit_status\n"
         << "exec sleep 600\n";
  script.close();
  Tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " 'sh " +
       (folder_ / "run.sh").string() + "'");
}

void TmuxSession::SendKeys(const std::string& keys) const {
  Tmux("send-keys " + keys);
}

std::string TmuxSession::Capture() const {
  return Tmux("capture-pane -p");
}

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds limit) const {
  return WaitUntil([&] { return Capture().find(text) != std::string::npos; }, limit);
}

int TmuxSession::WaitForExit(std::chrono::milliseconds limit) const {
  const fs::path status = folder_ / "exit_status";
  if (!WaitUntil([&] { return fs::exists(status); }, limit)) return -1;
  std::ifstream in(status);
  int code = -1;
  in >> code;
  return code;
}

std::string TmuxSession::Tmux(const std::string& arguments) const {
  return ShellOutput(tmux_ + arguments);
}

}  // namespace volandra
