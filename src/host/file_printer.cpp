/*
 * Appends print jobs to a path through a non-blocking descriptor, opened and closed anew for each
 * check or job. Each operation fixes one deadline, shared by the wait for a FIFO's reader and the
 * waits for room to write. The helpers leave the reason for a failure in failure_, which a later
 * success does not clear.
 */
#include "host/file_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace volandra {
namespace {

using SteadyClock = std::chrono::steady_clock;
// A FIFO has no event for a reader that comes: the open is tried again this often.
constexpr auto kReaderRetry = std::chrono::milliseconds(50);

int MillisecondsLeft(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  // Clamped at 0 because poll takes a negative timeout as no limit. With 0.4 ms left the cast also
  // gives 0, and poll looks just once.
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

void FilePrinter::Failed(const char* doing) {
  failure_ = std::string("cannot ") + doing + " " + path_.string() + ": " + std::strerror(errno);
}

int FilePrinter::Open(Deadline deadline) {
  for (;;) {
    const int fd = open(path_.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd >= 0) return fd;
    // ENXIO: a FIFO that nobody reads yet.
    if (errno != ENXIO || SteadyClock::now() >= deadline) break;
    std::this_thread::sleep_for(
        std::min<SteadyClock::duration>(kReaderRetry, deadline - SteadyClock::now()));
  }
  if (errno == ENXIO) {
    failure_ = "nothing reads from " + path_.string();
  } else {
    Failed("open");
  }
  return -1;
}

bool FilePrinter::WriteAll(int fd, std::string_view bytes, Deadline deadline) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      pollfd wait{fd, POLLOUT, 0};
      // Room or a signal leads back to write; a poll error falls through to Failed below with
      // poll's errno.
      const int ready = poll(&wait, 1, MillisecondsLeft(deadline));
      if (ready > 0 || (ready < 0 && errno == EINTR)) continue;
      if (ready == 0) {
        failure_ = "nothing took the rest of the job at " + path_.string() + " in time";
        return false;
      }
    }
    // A write that returns 0 sets no errno, so one is supplied for the message.
    if (written == 0) errno = EIO;
    Failed("write to");
    return false;
  }
  return true;
}

Printer::Readiness FilePrinter::CheckReady() {
  // Open passes O_CREAT, so a check creates a missing file.
  const int fd = Open(SteadyClock::now() + time_);
  if (fd < 0) return Readiness::kNotReady;
  close(fd);
  return Readiness::kReady;
}

Printer::JobResult FilePrinter::SendJob(std::string_view, std::string_view stream) {
  const Deadline deadline = SteadyClock::now() + time_;
  const int fd = Open(deadline);
  if (fd < 0) return JobResult::kNotReady;
  const bool written = WriteAll(fd, stream, deadline);
  // Closed even after a failed write, whose message is then kept; a close error alone also fails
  // the job.
  const bool closed = close(fd) == 0;
  if (written && !closed) Failed("write to");
  return written && closed ? JobResult::kOk : JobResult::kFailed;
}

}  // namespace volandra
