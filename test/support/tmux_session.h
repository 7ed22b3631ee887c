#pragma once
// The built program in a pseudo-terminal: a private tmux server whose pane runs a command and is
// read back as text. For tests of the real program end to end.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace volandra {

class TmuxSession {
 public:
  // False when tmux is not installed; tests skip then.
  static bool Available();

  TmuxSession();
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // A folder of the session's own, removed with it.
  const std::filesystem::path& folder() const { return folder_; }

  // Runs `command` (sh) in the folder, in a pane of columns x rows; when it ends, its exit status
  // is written to the file exit_status in the folder and the pane stays open.
  void Start(const std::string& command, int columns = 80, int rows = 25);
  // tmux send-keys arguments, e.g. "Enter" or "-l 'text'".
  void SendKeys(const std::string& keys) const;
  // The pane's text, one line per row.
  std::string Capture() const;
  // Waits until the pane shows `text`; false after the limit.
  bool WaitFor(const std::string& text,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
  // Waits for the command to end and returns its exit status, or -1 after the limit.
  int WaitForExit(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
  // Any tmux command against this session's server.
  std::string Tmux(const std::string& arguments) const;

 private:
  std::filesystem::path folder_;
  std::string tmux_;
};

// Runs a shell command and returns what it printed on stdout.
std::string ShellOutput(const std::string& command);
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

}  // namespace volandra
