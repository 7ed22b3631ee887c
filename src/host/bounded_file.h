#pragma once
// Opening and writing a named file that may be a pipe or a device, without waiting for ever: a
// FIFO that nobody reads, or a reader that stops reading, fails within the time given. The
// printer file and the files of options (the trace, the WAV file) are written this way.

#include <chrono>
#include <filesystem>
#include <string_view>

#include "machine/outcome.h"

namespace volandra {

using Deadline = std::chrono::steady_clock::time_point;
// No deadline: a blocking descriptor (a terminal, a pager) may wait as long as its reader does.
inline constexpr Deadline kNoDeadline = Deadline::max();

// The words of an open that failed because no reader came to a FIFO in time.
inline constexpr std::string_view kNoReader = "nothing reads from it";

// `path` opened for writing without blocking, with `flags` (O_APPEND, O_CREAT, O_TRUNC, ...)
// added; a FIFO that nobody reads yet is tried again until `deadline`. A failure's words are
// kNoReader or errno's reason.
Outcome<int> OpenWithin(const std::filesystem::path& path, int flags, Deadline deadline);

// Every byte written to `fd`; a reader that takes nothing more until `deadline` fails it as
// "nothing took the rest of WHAT at NAME in time", any other failure as "cannot write to NAME:
// reason".
Outcome<> WriteAllWithin(int fd, std::string_view bytes, std::string_view name,
                         std::string_view what, Deadline deadline);

}  // namespace volandra
