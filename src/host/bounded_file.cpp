/*
 * Opens a descriptor in non-blocking mode and pushes bytes through it, sleeping between open
 * attempts and polling between writes until a steady-clock deadline. Failures come back as words,
 * mostly taken from errno, so errno has to be read before another call can change it. The
 * descriptor stays the caller's: nothing here closes it, even on failure.
 */
#include "host/bounded_file.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

namespace volandra {
namespace {

using SteadyClock = std::chrono::steady_clock;
// A FIFO has no event for a reader that comes: the open is tried again this often.
constexpr auto kReaderRetry = std::chrono::milliseconds(50);

// For poll: -1 waits without end.
int MillisecondsLeft(Deadline deadline) {
  // Without this case the clamp below would make "no deadline" a finite wait of about 12 days
  // (2^30 ms).
  if (deadline == kNoDeadline) return -1;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  // A deadline already past gives 0, so poll looks once and returns at once.
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 1 << 30));
}

Failure WriteFailed(std::string_view name) {
  return {"cannot write to " + std::string(name) + ": " + std::strerror(errno)};
}

}  // namespace

Outcome<int> OpenWithin(const std::filesystem::path& path, int flags, Deadline deadline) {
  for (;;) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | flags, 0644);
    if (fd >= 0) return fd;
    // ENXIO: a FIFO that nobody reads yet.
    if (errno != ENXIO || SteadyClock::now() >= deadline) break;
    // The last sleep is cut short: 20 ms before the deadline it lasts 20 ms, not 50, and one more
    // open follows.
    std::this_thread::sleep_for(
        std::min<SteadyClock::duration>(kReaderRetry, deadline - SteadyClock::now()));
  }
  if (errno == ENXIO) return Failure{std::string(kNoReader)};
  return Failure{std::strerror(errno)};
}

Outcome<> WriteAllWithin(int fd, std::string_view bytes, std::string_view name,
                         std::string_view what, Deadline deadline) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      pollfd wait{fd, POLLOUT, 0};
      const int ready = poll(&wait, 1, MillisecondsLeft(deadline));
      // An error or hang-up also makes poll return above 0; the next write then gets the real
      // errno.
      if (ready > 0 || (ready < 0 && errno == EINTR)) continue;
      if (ready == 0) {
        return Failure{"nothing took the rest of " + std::string(what) + " at " +
                       std::string(name) + " in time"};
      }
    }
    // A write of 0 sets no errno, so one is supplied for the message.
    if (written == 0) errno = EIO;
    return WriteFailed(name);
  }
  return {};
}

}  // namespace volandra
