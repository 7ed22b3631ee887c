#pragma once
// The signals that concern the terminal: ending signals (SIGINT, SIGTERM, SIGHUP, and every other
// whose default ends the process: timers, limits, I/O, power, user and real-time signals), crash
// signals (SIGQUIT and SIGTRAP among them), suspension (SIGTSTP) and resizing (SIGWINCH). SIGXFSZ
// and SIGPIPE are ignored, so that a file-size limit or a printer pipe without a reader fails the
// write instead. Handlers do only async-signal-safe work: they wake the key wait through a pipe,
// or, when the program is not waiting for a key, remove the temporary files marked by
// RemovedOnSignal, restore the terminal themselves from bytes prepared beforehand and end the
// process as the signal would. std::terminate gives the terminal back before its message.
// The teachers' tools install the same handlers without a terminal to restore.

#include <termios.h>

#include <string_view>

namespace volandra {

class TerminalSignals {
 public:
  // Installs the handlers; at most one instance exists at a time. A signal that was ignored when
  // the program started stays ignored.
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // What a handler needs to give the terminal back (`leave`: bytes to write, `shell`: modes to
  // set) and to take it again after a suspension (`program`, `resume`). Until this is called the
  // handlers leave the terminal alone.
  void SetRestore(int tty_fd, const termios& shell, const termios& program, std::string_view leave,
                  std::string_view resume);

  // Readable while signals wait to be taken.
  int WakeFd() const;

  // Brackets the program's blocking wait for a key: an ending signal that arrives then is taken
  // by the program, which unwinds and restores the terminal itself.
  void SetWaiting(bool waiting);

  // The program unwinds after its input ended: a hang-up no longer matters, any other ending
  // signal ends the process at once.
  void SetUnwinding();

  struct Events {
    int ending_signal = 0;  // the ending signal taken, 0 if none
    bool resized = false;
    bool resumed = false;  // continued after a suspension: everything must be drawn again
  };
  Events Take();

 private:
  int wake_read_ = -1;
};

// Ends the process by `signal` with its default action, so that the parent sees how it ended.
[[noreturn]] void EndBySignal(int signal);

}  // namespace volandra
