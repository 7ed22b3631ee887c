#pragma once
// The printer as a file: each job's stream is appended to it. A pipe or device is written without
// blocking: one that nobody reads (a FIFO without a reader) is not ready, and one whose reader
// stops reading or goes away fails the job, each within the printer's time.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "machine/printer.h"

namespace volandra {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path, std::chrono::milliseconds time = kPrinterTime)
      : path_(std::move(path)), time_(time) {}
  // Ready when the file can be opened for appending; nothing is written.
  Readiness CheckReady() override;
  JobResult SendJob(std::string_view title, std::string_view stream) override;
  std::string LastFailure() const override { return failure_; }

 private:
  using SteadyClock = std::chrono::steady_clock;

  std::filesystem::path path_;
  std::chrono::milliseconds time_;
  std::string failure_;
};

}  // namespace volandra
