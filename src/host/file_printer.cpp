#include "host/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace volandra {
namespace {

int OpenForAppending(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void FilePrinter::Failed(const char* doing) {
  failure_ = std::string("cannot ") + doing + " " + path_.string() + ": " + std::strerror(errno);
}

Printer::Readiness FilePrinter::CheckReady() {
  const int fd = OpenForAppending(path_);
  if (fd < 0) {
    Failed("open");
    return Readiness::kNotReady;
  }
  close(fd);
  return Readiness::kReady;
}

Printer::JobResult FilePrinter::SendJob(std::string_view, std::string_view stream) {
  const int fd = OpenForAppending(path_);
  if (fd < 0) {
    Failed("open");
    return JobResult::kNotReady;
  }
  const bool written = WriteAll(fd, stream);
  if (!written) Failed("write to");
  const bool closed = close(fd) == 0;
  if (written && !closed) Failed("write to");
  return written && closed ? JobResult::kOk : JobResult::kFailed;
}

}  // namespace volandra
