/*
 * Runs the program under a shell with pipes as its input and output, so that a test can send a
 * line and then wait for the text it expects. Start comes first; the waits gather output through
 * ReadSome into one growing string, and a mark in it keeps each wait from matching what an earlier
 * one passed.
 */
#include "support/plain_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/file_contents.h"

namespace volandra {

using SteadyClock = std::chrono::steady_clock;

PlainSession::~PlainSession() {
  CloseInput();
  // The status stays -1 until WaitForEnd has reaped the child; after that the pid may belong to
  // another process.
  if (pid_ > 0 && status_ < 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (output_fd_ >= 0) close(output_fd_);
}

void PlainSession::Start(const std::string& options, const std::string& environment) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return;
  // With exec the shell gives way to env and that to the program, so pid_ and the exit status are
  // the program's own.
  const std::string command = "exec env TERM=dumb " + environment + " " VOLANDRA_BINARY +
                              " --plain " + options + " 2>errors.txt";
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[0]);
    // If the child kept this end, closing the test's end would never give it end of input.
    close(in[1]);
    close(out[0]);
    close(out[1]);
    if (chdir(folder().c_str()) != 0) _exit(127);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_fd_ = out[0];
  // A program that stops reading must not end the test by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
}

bool PlainSession::ReadSome(std::chrono::milliseconds wait) {
  if (output_ended_) return false;
  pollfd p{output_fd_, POLLIN, 0};
  // Nothing within the wait still counts as true, since the output has not ended.
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return true;
  char buffer[4096];
  const ssize_t n = read(output_fd_, buffer, sizeof buffer);
  if (n <= 0) {
    output_ended_ = true;
    return false;
  }
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool PlainSession::WaitFor(std::string_view text, std::chrono::milliseconds limit) {
  const auto end = SteadyClock::now() + limit;
  for (;;) {
    // Searching before the end check finds text that came with the last read.
    if (const std::size_t at = output_.find(text, seen_); at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    if (output_ended_ || SteadyClock::now() >= end) return false;
    ReadSome(std::chrono::milliseconds(20));
  }
}

std::string PlainSession::RestOfLine() {
  const std::size_t start = seen_;
  if (!WaitFor("\n")) return output_.substr(start);
  // With start 10 and the line end at 15, seen_ is 16 and the length 5.
  return output_.substr(start, seen_ - 1 - start);
}

void PlainSession::Send(std::string_view line) {
  const std::string bytes = std::string(line) + "\n";
  if (input_ >= 0) {
    const ssize_t written = write(input_, bytes.data(), bytes.size());
    (void)written;  // a program that has ended shows in what the test waits for next
  }
}

void PlainSession::CloseInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

bool PlainSession::WaitForEnd(std::chrono::milliseconds limit) {
  const auto end = SteadyClock::now() + limit;
  // Reading on keeps the program from blocking on a full pipe before it can exit.
  while (ReadSome(std::chrono::milliseconds(20))) {
    if (SteadyClock::now() >= end) return false;
  }
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // SIGTERM, 15, gives 143.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return true;
    }
    if (SteadyClock::now() >= end) return false;
    usleep(10'000);
  }
}

std::string PlainSession::Errors() const {
  return FileContents(folder() / "errors.txt");
}

}  // namespace volandra
