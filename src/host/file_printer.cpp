#include "host/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace volandra {
namespace {

int OpenForAppending(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Printer::Readiness FilePrinter::CheckReady() {
  const int fd = OpenForAppending(path_);
  if (fd < 0) return Readiness::kNotReady;
  close(fd);
  return Readiness::kReady;
}

Printer::JobResult FilePrinter::SendJob(std::string_view, std::string_view stream) {
  const int fd = OpenForAppending(path_);
  if (fd < 0) return JobResult::kNotReady;
  const bool written = WriteAll(fd, stream);
  const bool closed = close(fd) == 0;
  return written && closed ? JobResult::kOk : JobResult::kFailed;
}

}  // namespace volandra
