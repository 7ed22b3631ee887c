#pragma once
// The file of VOLANDRA_TRACE (machine/tracing_terminal.h says what it holds).

#include <memory>
#include <string>

#include "host/descriptor_stream.h"

namespace volandra {

struct TraceFile {
  std::unique_ptr<DescriptorStream> stream;  // none when tracing is off or cannot be done
  std::string problem;                       // why it cannot be, in one line; empty when it can
};

// Opens (empties) the file that `setting`, the variable's value, names, as an option's file is
// (host/option_file.h); tracing is off when the variable is not set (null). An empty value is a
// problem, as is a file that cannot be opened for writing. A write that fails later leaves the
// stream bad, and its Finish says why.
TraceFile OpenTraceFile(const char* setting);

}  // namespace volandra
