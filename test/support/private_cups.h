#pragma once
// A CUPS scheduler of the test's own: configuration, socket, spool and logs in a temporary folder,
// and raw queues whose device appends every job to a file in that folder. Runs as root (the
// scheduler then works as lp) or as the test's user.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/cups_environment.h"

namespace volandra {

class PrivateCups {
 public:
  enum class StartResult { kStarted, kNotInstalled, kFailed };
  // On kNotInstalled and kFailed, `why` says what is missing or what went wrong.
  static StartResult Start(std::unique_ptr<PrivateCups>& cups, std::string& why);
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Points this process's libcups at the scheduler, with no default destination from the
  // environment, until the scheduler stops.
  void UseInThisProcess();
  // Runs one of the CUPS tools (lpadmin, cupsdisable, ...) against the scheduler; true when it
  // ended with status 0 in time. Its output goes to the log.
  bool Tool(const std::vector<std::string>& arguments) const;
  // Adds an enabled raw queue that captures its jobs.
  bool AddQueue(const std::string& queue) const;
  // What the queue has received once it holds at least `size` bytes, or all it holds after a few
  // seconds.
  std::string WaitForCapture(const std::string& queue, std::size_t size) const;
  // The scheduler's error log and the tools' output, for failure messages.
  std::string Log() const;

 private:
  explicit PrivateCups(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool Launch(const std::filesystem::path& cupsd, std::string& why);
  std::filesystem::path Capture(const std::string& queue) const;
  std::vector<std::string> Environment() const;

  std::filesystem::path folder_;
  std::filesystem::path socket_;
  pid_t cupsd_ = -1;
  // CUPS_SERVER and the rest as the test found them, given back with the scheduler.
  std::unique_ptr<CupsEnvironment> environment_;
};

}  // namespace volandra
