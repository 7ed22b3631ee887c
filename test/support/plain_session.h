#pragma once
// The built program in its line mode (--plain), driven through pipes as a script or a reader
// drives it, with TERM=dumb and no terminal at all: lines in, the screen's text out.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/scripted_machine.h"

namespace volandra {

class PlainSession {
 public:
  PlainSession() = default;
  // Ends the program if it still runs.
  ~PlainSession();
  PlainSession(const PlainSession&) = delete;
  PlainSession& operator=(const PlainSession&) = delete;

  // Starts `--plain` and the options (split by the shell) in the session's own folder, with
  // `environment` (NAME=VALUE ..., for env) added.
  void Start(const std::string& options, const std::string& environment = "");
  const std::filesystem::path& folder() const { return folder_.path(); }

  // Reads the output until `text` stands in it after the place the last wait stopped, and moves
  // that place past it; false when it does not come within the limit.
  bool WaitFor(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The output from the place the last wait stopped up to the next line end (read until it
  // comes), and the place moved past it.
  std::string RestOfLine();
  // A line of input.
  void Send(std::string_view line);
  void CloseInput();

  // Waits until the program has ended (its output is read to its end); false after the limit.
  bool WaitForEnd(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The exit status, or 128 + the signal that ended it.
  int ExitStatus() const { return status_; }
  // Everything the program wrote on its standard output, and on its standard error.
  const std::string& Output() const { return output_; }
  std::string Errors() const;

 private:
  // Reads what has come, waiting up to `wait`; false once the output has ended.
  bool ReadSome(std::chrono::milliseconds wait);

  TemporaryFolder folder_;
  pid_t pid_ = 0;
  int input_ = -1;
  int output_fd_ = -1;
  bool output_ended_ = false;
  std::string output_;
  std::size_t seen_ = 0;
  int status_ = -1;
};

}  // namespace volandra
