#pragma once
// A file that an option or a variable names for the program to write (the trace, the WAV file),
// opened as safely as the printer file: a FIFO that nobody reads within the time given is
// refused, a device (/dev/null, a terminal) is written as it is, and a symbolic link at the name
// is replaced by the new file, never followed to empty the file it points to.

#include <chrono>
#include <filesystem>

#include "host/bounded_file.h"
#include "machine/outcome.h"

namespace volandra {

// The descriptor of the emptied or created file, open for writing without blocking. A failure's
// words are the reason alone (kNoReader for a FIFO).
Outcome<int> CreateOptionFile(const std::filesystem::path& path, std::chrono::milliseconds time);

}  // namespace volandra
