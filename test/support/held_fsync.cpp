#include "support/held_fsync.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace volandra {

HeldFsync::HeldFsync(const std::filesystem::path& folder, const std::string& exam_file)
    : folder_(folder), exam_file_(exam_file) {
  mkfifo((folder_ / "reached").c_str(), 0600);
  mkfifo((folder_ / "release").c_str(), 0600);
  // Open before the program starts, so that its open for writing does not wait.
  reached_ = open((folder_ / "reached").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

HeldFsync::~HeldFsync() {
  if (reached_ >= 0) close(reached_);
}

std::string HeldFsync::Command(const std::string& binary) const {
  // A sanitizer's run-time must come first among the libraries unless told otherwise.
  return "env LD_PRELOAD=" VOLANDRA_HELD_FSYNC " VOLANDRA_HOLD_AT=" + exam_file_ +
         " VOLANDRA_HOLD_DIR=" + folder_.string() + " ASAN_OPTIONS=verify_asan_link_order=0 " +
         binary;
}

bool HeldFsync::WaitHeld(std::chrono::milliseconds limit) const {
  pollfd wait{reached_, POLLIN, 0};
  if (poll(&wait, 1, static_cast<int>(limit.count())) != 1) return false;
  char byte;
  return read(reached_, &byte, 1) == 1;
}

void HeldFsync::Release() const {
  const int release = open((folder_ / "release").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (release < 0) return;
  const char byte = 'g';
  (void)!write(release, &byte, 1);
  close(release);
}

}  // namespace volandra
