#pragma once
// The line printer of the emulated PC. A job is one printed version's whole stream, already laid
// out (lines ended by CR LF, form feeds as character 12 and a line end) and in UTF-8.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace volandra {

// The longest a check or a job may hold the program, however the printer answers.
inline constexpr std::chrono::milliseconds kPrinterTime{4500};

class Printer {
 public:
  enum class Readiness { kReady, kNotReady };
  // kNotReady: the printer did not answer (no such printer, stopped, off line, out of paper);
  // kFailed: any other failure of the job.
  enum class JobResult { kOk, kNotReady, kFailed };

  virtual ~Printer() = default;
  virtual Readiness CheckReady() = 0;
  virtual JobResult SendJob(std::string_view title, std::string_view stream) = 0;
  // What the last check or job that did not succeed ran into, in a line for its report: the
  // queue's state or the server's reason, the file's path and error.
  virtual std::string LastFailure() const = 0;
};

}  // namespace volandra
