#pragma once
// The file of VOLANDRA_TRACE (machine/tracing_terminal.h says what it holds).

#include <fstream>
#include <memory>
#include <string>

namespace volandra {

struct TraceFile {
  std::unique_ptr<std::ofstream> stream;  // none when tracing is off or the file cannot be written
  std::string problem;                    // why it cannot be, in one line; empty when it can
};

// Opens (empties) the file that `setting`, the variable's value, names; tracing is off when the
// variable is not set (null). An empty value is a problem, as is a file that cannot be written.
TraceFile OpenTraceFile(const char* setting);

}  // namespace volandra
