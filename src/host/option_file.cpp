#include "host/option_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace volandra {
namespace {

// A FIFO, a device or a socket: written where it is, since there is no file to empty.
bool IsStream(const struct stat& status) {
  return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

}  // namespace

Outcome<int> CreateOptionFile(const std::filesystem::path& path, std::chrono::milliseconds time) {
  const Deadline deadline = std::chrono::steady_clock::now() + time;
  struct stat named {};
  if (lstat(path.c_str(), &named) == 0) {
    struct stat target {};
    const bool reaches = stat(path.c_str(), &target) == 0;
    // /dev/stderr is a link to the descriptor; a link to a FIFO leads to its reader.
    if (reaches && IsStream(target)) return OpenWithin(path, 0, deadline);
    if (S_ISLNK(named.st_mode) && unlink(path.c_str()) != 0) {
      return Failure{std::string("the link at its name cannot be replaced: ") +
                     std::strerror(errno)};
    }
  }
  return OpenWithin(path, O_CREAT | O_TRUNC | O_NOFOLLOW, deadline);
}

}  // namespace volandra
