#pragma once
// The printer as a file: each job's stream is appended to it.

#include <filesystem>
#include <string>
#include <string_view>

#include "machine/printer.h"

namespace volandra {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path) : path_(std::move(path)) {}
  // Ready when the file can be opened for appending; nothing is written.
  Readiness CheckReady() override;
  JobResult SendJob(std::string_view title, std::string_view stream) override;
  std::string LastFailure() const override { return failure_; }

 private:
  // Keeps what failed, with errno's reason.
  void Failed(const char* doing);

  std::filesystem::path path_;
  std::string failure_;
};

}  // namespace volandra
