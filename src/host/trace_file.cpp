#include "host/trace_file.h"

#include "host/option_file.h"
#include "machine/printer.h"
#include "machine/shown_text.h"

namespace volandra {

TraceFile OpenTraceFile(const char* setting) {
  if (setting == nullptr) return {};
  const std::string path = setting;
  if (path.empty()) return {nullptr, "VOLANDRA_TRACE is empty: set it to the trace file's name"};
  // A FIFO's reader gets as long to come, and to take each record, as a printer's.
  const Outcome<int> fd = CreateOptionFile(path, kPrinterTime);
  const std::string shown = ShownName(path);
  if (!fd)
    return {nullptr, "cannot write the trace file " + shown + " (VOLANDRA_TRACE): " + fd.words()};
  return {std::make_unique<DescriptorStream>(*fd, shown, "the trace", kPrinterTime, true), ""};
}

}  // namespace volandra
