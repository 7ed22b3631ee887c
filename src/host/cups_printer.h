#pragma once
// The printer as a CUPS queue, through libcups: the server named by CUPS_SERVER or the client
// configuration. libcups is loaded at the first check or job; where it cannot be, the printer is
// not ready. A check or a job ends within the printer's time (kPrinterTime) however the server
// answers; a server that does not answer in time makes the printer not ready.

#include <chrono>
#include <string>
#include <string_view>

#include "host/cups_library.h"
#include "machine/printer.h"

namespace volandra {

// Whether a queue in the state it reports can print now: not when stopped (printer-state 5), not
// accepting jobs, or reporting one of the reasons of a printer that is off line, paused or out of
// paper (at any severity).
bool QueueCanPrint(std::string_view printer_state, std::string_view accepting_jobs,
                   std::string_view state_reasons);

class CupsPrinter : public Printer {
 public:
  // An empty queue name stands for the default destination.
  using Loader = const CupsLibrary* (*)();
  explicit CupsPrinter(std::string queue, Loader load = LoadCupsLibrary,
                       std::chrono::milliseconds time = kPrinterTime)
      : queue_(std::move(queue)), load_(load), time_(time) {}
  Readiness CheckReady() override;
  JobResult SendJob(std::string_view title, std::string_view stream) override;
  std::string LastFailure() const override { return failure_; }

 private:
  std::string queue_;
  Loader load_;
  std::chrono::milliseconds time_;
  std::string failure_;
};

}  // namespace volandra
