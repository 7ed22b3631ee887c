#include "host/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "host/removed_on_signal.h"

namespace volandra {
namespace {

// The user's and the terminal's, then every other whose default would end the process without a
// word (signal(7)): timers, limits, I/O, power; the real-time signals are added at run time.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kCrashSignals[] = {SIGQUIT, SIGTRAP, SIGILL,  SIGABRT,
                                 SIGBUS,  SIGFPE,  SIGSEGV, SIGSYS};
constexpr std::size_t kMaxBytes = 256;
constexpr int kUnwinding = -1;  // `ending` once input has ended without a signal

// A signal handler can reach nothing but static storage, so this is the one place where the
// terminal's state lives outside the Program. Plain fields are written before `ready` is set.
struct HandlerState {
  std::atomic<bool> installed{false};
  std::atomic<bool> ready{false};
  std::atomic<bool> waiting{false};
  std::atomic<int> ending{0};
  std::atomic<bool> left{false};  // the terminal has been given back by a handler
  int wake_write = -1;
  int tty_fd = -1;
  termios shell{};
  termios program{};
  char leave[kMaxBytes] = {};
  std::size_t leave_size = 0;
  char resume[kMaxBytes] = {};
  std::size_t resume_size = 0;
  struct sigaction previous[NSIG] = {};
  bool caught[NSIG] = {};
  std::terminate_handler previous_terminate = nullptr;
};
HandlerState handler_state;

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

void Wake(int signal) {
  const char byte = static_cast<char>(signal);
  WriteAll(handler_state.wake_write, &byte, 1);  // the pipe does not block: a full one is awake
}

// Once only: a second leave would move the cursor over what was printed after the first.
void LeaveTerminal() {
  if (!handler_state.ready.load(std::memory_order_acquire)) return;
  if (handler_state.left.exchange(true)) return;
  WriteAll(handler_state.tty_fd, handler_state.leave, handler_state.leave_size);
  tcsetattr(handler_state.tty_fd, TCSANOW, &handler_state.shell);
}

// Puts back the action the signal had before ours (the default where it was ignored).
void RestorePrevious(int signal) {
  struct sigaction previous = handler_state.previous[signal];
  if (previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
  sigaction(signal, &previous, nullptr);
}

void ReraiseWithPrevious(int signal) {
  RestorePrevious(signal);
  raise(signal);  // blocked while the handler runs: it takes effect as the handler returns
}

// On the way out of the process: temporary files go, the terminal is given back.
void BeforeEnding() {
  RemoveMarkedFiles();
  LeaveTerminal();
}

void OnEndingSignal(int signal) {
  const int saved_errno = errno;
  // A hang-up while the program already unwinds is the same loss of the terminal.
  if (signal == SIGHUP && handler_state.ending.load() != 0) return;
  int none = 0;
  if (handler_state.waiting.load() && handler_state.ending.compare_exchange_strong(none, signal)) {
    Wake(signal);
  } else {
    // Not waiting for a key, or a second ending signal: end now.
    BeforeEnding();
    ReraiseWithPrevious(signal);
  }
  errno = saved_errno;
}

void OnCrashSignal(int signal, siginfo_t* info, void*) {
  BeforeEnding();
  // SIGQUIT is never a fault, though the terminal's (Ctrl+\) comes with a positive si_code; a
  // trap's instruction would not run again, so it ends here too.
  if (signal != SIGQUIT && signal != SIGTRAP && info != nullptr && info->si_code > 0) {
    // A fault: the faulting instruction runs again on return and meets the previous action
    // with its own details (a sanitizer's report stays true).
    RestorePrevious(signal);
  } else {
    ReraiseWithPrevious(signal);  // sent by kill or raise
  }
}

void OnSuspend(int) {
  const int saved_errno = errno;
  LeaveTerminal();
  raise(SIGSTOP);
  const bool ready = handler_state.ready.load(std::memory_order_acquire);
  // Continued in the background (bg): the terminal is the shell's, so stop again until fg.
  for (pid_t owner;
       ready && (owner = tcgetpgrp(handler_state.tty_fd)) != -1 && owner != getpgrp();) {
    raise(SIGSTOP);
  }
  // Continued (fg): take the terminal back; the program draws everything again.
  if (ready) {
    handler_state.left = false;
    tcsetattr(handler_state.tty_fd, TCSANOW, &handler_state.program);
    WriteAll(handler_state.tty_fd, handler_state.resume, handler_state.resume_size);
  }
  Wake(SIGCONT);
  errno = saved_errno;
}

struct sigaction Action(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  return action;
}

void OnResize(int) {
  const int saved_errno = errno;
  Wake(SIGWINCH);
  errno = saved_errno;
}

// std::terminate prints its message to a terminal that is shown again, then aborts.
[[noreturn]] void OnTerminate() {
  LeaveTerminal();
  if (handler_state.previous_terminate != nullptr) handler_state.previous_terminate();
  std::abort();
}

void Catch(int signal, struct sigaction action, bool keep_ignored) {
  struct sigaction previous {};
  sigaction(signal, nullptr, &previous);
  if (keep_ignored && previous.sa_handler == SIG_IGN) return;
  sigfillset(&action.sa_mask);
  handler_state.previous[signal] = previous;
  handler_state.caught[signal] = true;
  sigaction(signal, &action, nullptr);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  if (handler_state.installed.exchange(true)) {
    throw std::logic_error("the terminal's signal handlers are installed twice");
  }
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    handler_state.installed = false;
    throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
  wake_read_ = fds[0];
  handler_state.wake_write = fds[1];
  handler_state.ending = 0;
  handler_state.waiting = false;
  for (int signal : kEndingSignals) Catch(signal, Action(OnEndingSignal, 0), true);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    Catch(signal, Action(OnEndingSignal, 0), true);
  }
  // SIGQUIT is the one crash signal a user sends (Ctrl+\); an ignored one stays ignored.
  struct sigaction crash {};
  crash.sa_sigaction = OnCrashSignal;
  crash.sa_flags = SA_SIGINFO;
  for (int signal : kCrashSignals) Catch(signal, crash, signal == SIGQUIT);
  Catch(SIGTSTP, Action(OnSuspend, SA_RESTART), true);
  Catch(SIGWINCH, Action(OnResize, SA_RESTART), false);
  // A file-size limit makes the write fail (EFBIG), and a pipe whose reader went away (a printer)
  // fails the write with EPIPE; the program reports either instead of ending.
  Catch(SIGXFSZ, Action(SIG_IGN, 0), false);
  Catch(SIGPIPE, Action(SIG_IGN, 0), false);
  handler_state.previous_terminate = std::set_terminate(OnTerminate);
}

TerminalSignals::~TerminalSignals() {
  std::set_terminate(handler_state.previous_terminate);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (!handler_state.caught[signal]) continue;
    sigaction(signal, &handler_state.previous[signal], nullptr);
    handler_state.caught[signal] = false;
  }
  handler_state.ready = false;
  close(handler_state.wake_write);
  close(wake_read_);
  handler_state.wake_write = -1;
  handler_state.installed = false;
}

void TerminalSignals::SetRestore(int tty_fd, const termios& shell, const termios& program,
                                 std::string_view leave, std::string_view resume) {
  handler_state.ready.store(false, std::memory_order_release);
  handler_state.left = false;
  handler_state.tty_fd = tty_fd;
  handler_state.shell = shell;
  handler_state.program = program;
  handler_state.leave_size = std::min(leave.size(), kMaxBytes);
  std::memcpy(handler_state.leave, leave.data(), handler_state.leave_size);
  handler_state.resume_size = std::min(resume.size(), kMaxBytes);
  std::memcpy(handler_state.resume, resume.data(), handler_state.resume_size);
  handler_state.ready.store(true, std::memory_order_release);
}

int TerminalSignals::WakeFd() const {
  return wake_read_;
}

void TerminalSignals::SetWaiting(bool waiting) {
  handler_state.waiting = waiting;
}

void TerminalSignals::SetUnwinding() {
  int none = 0;
  handler_state.ending.compare_exchange_strong(none, kUnwinding);
}

TerminalSignals::Events TerminalSignals::Take() {
  Events events;
  char bytes[64];
  ssize_t n;
  while ((n = read(wake_read_, bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      if (bytes[i] == SIGWINCH) {
        events.resized = true;
      } else if (bytes[i] == SIGCONT) {
        events.resumed = true;
      } else {
        events.ending_signal = bytes[i];
      }
    }
  }
  return events;
}

void EndBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);  // a signal whose default is to be ignored
}

}  // namespace volandra
