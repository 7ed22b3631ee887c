/*
 * Opens the trace file and returns either a stream or a one-line problem, or neither when tracing
 * is off.
 */
#include "host/trace_file.h"

#include <cerrno>
#include <cstring>

namespace volandra {

TraceFile OpenTraceFile(const char* setting) {
  if (setting == nullptr) return {};
  const std::string path = setting;
  if (path.empty()) return {nullptr, "VOLANDRA_TRACE is empty: set it to the trace file's name"};
  // Cleared so that an old error is not reported as this one's reason.
  errno = 0;
  auto stream = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*stream) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "cannot open it";
    return {nullptr, "cannot write the trace file " + path + " (VOLANDRA_TRACE): " + reason};
  }
  return {std::move(stream), ""};
}

}  // namespace volandra
