#pragma once
// The built program in tmux, watched from outside: the terminal's modes before and after, the
// process, its CPU time and how it ended. For the fault tests of the whole program.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/tmux_session.h"

namespace volandra {

class ProgramSession {
 public:
  // What the shell prints once the program has ended and the modes were read again.
  static const char* const kAfterLine;

  // Starts the program with `options` in the session's folder (files can be put there first
  // through folder() before Start).
  void Start(const std::string& options = "--sound=none --seed 1",
             const std::string& binary = VOLANDRA_BINARY);
  const std::filesystem::path& folder() const { return tmux_.folder(); }
  TmuxSession& tmux() { return tmux_; }

  // Sends keys (tmux send-keys arguments) once `text` is on the screen; false if it never shows.
  bool At(const std::string& text, const std::string& keys = "",
          std::chrono::milliseconds limit = std::chrono::seconds(5));
  std::string Screen() const { return tmux_.Capture(); }

  pid_t pid() const { return pid_; }
  bool Running() const;
  // Waits until the process has ended; false after the limit.
  bool WaitForEnd(std::chrono::milliseconds limit) const;
  // The exit status the shell saw (128 + signal for a signal), once the modes were read again.
  int ExitStatus() const;
  // `stty -g` of the pane before the program started and after it ended.
  std::string ModesBefore() const;
  std::string ModesAfter() const;

 private:
  TmuxSession tmux_;
  pid_t pid_ = 0;
};

}  // namespace volandra
