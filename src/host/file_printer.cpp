/*
 * Opens the path afresh for appending on each check and each job and closes it before returning,
 * so no descriptor is held in between. A failure's words stay in failure_ until the next failure
 * replaces them.
 */
#include "host/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/bounded_file.h"

namespace volandra {
namespace {

std::string OpenFailure(const std::filesystem::path& path, const std::string& words) {
  if (words == kNoReader) return "nothing reads from " + path.string();
  return "cannot open " + path.string() + ": " + words;
}

}  // namespace

Printer::Readiness FilePrinter::CheckReady() {
  const Outcome<int> fd = OpenWithin(path_, O_APPEND | O_CREAT, SteadyClock::now() + time_);
  if (!fd) {
    failure_ = OpenFailure(path_, fd.words());
    return Readiness::kNotReady;
  }
  close(*fd);
  return Readiness::kReady;
}

Printer::JobResult FilePrinter::SendJob(std::string_view, std::string_view stream) {
  // One deadline covers opening and writing, so a slow open leaves the write less time.
  const Deadline deadline = SteadyClock::now() + time_;
  const Outcome<int> fd = OpenWithin(path_, O_APPEND | O_CREAT, deadline);
  if (!fd) {
    failure_ = OpenFailure(path_, fd.words());
    return JobResult::kNotReady;
  }
  Outcome<> written = WriteAllWithin(*fd, stream, path_.native(), "the job", deadline);
  // close stands first in the test so that it runs after a failed write too, whose words are then
  // kept.
  if (close(*fd) != 0 && written) {
    written = Failure{"cannot write to " + path_.string() + ": " + std::strerror(errno)};
  }
  if (!written) {
    failure_ = written.words();
    return JobResult::kFailed;
  }
  return JobResult::kOk;
}

}  // namespace volandra
