/*
 * Runs the program under test in a tmux pane and watches it through files the pane's script leaves
 * in the session folder and through /proc. Start must come first: it learns the process id that
 * Running and WaitForEnd look up.
 */
#include "support/program_session.h"

#include <sstream>

#include "support/file_contents.h"

namespace volandra {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char* const ProgramSession::kAfterLine = "after the program";

void ProgramSession::Start(const std::string& options, const std::string& binary) {
  // The program is exec'ed by a shell that first tells its process id. The pane's shell outlives
  // a Ctrl+C or Ctrl+\ to report how the program ended.
  tmux_.Start(
      "trap : INT QUIT\nstty -g > modes_before\n"
      "sh -c 'echo $$ > pid.tmp && mv pid.tmp pid && exec \"$0\" \"$@\"' " +
      binary + " " + options + "\nstatus=$?\nstty -g > modes_after\necho '" + kAfterLine +
      "'\n(exit $status)");
  // The script renames pid.tmp to pid, so once the file exists it holds the whole number.
  WaitUntil([&] { return fs::exists(folder() / "pid"); }, 5s);
  std::istringstream(FileContents(folder() / "pid")) >> pid_;
}

bool ProgramSession::At(const std::string& text, const std::string& keys,
                        std::chrono::milliseconds limit) {
  if (!tmux_.WaitFor(text, limit)) return false;
  if (!keys.empty()) tmux_.SendKeys(keys);
  return true;
}

bool ProgramSession::Running() const {
  const std::string stat = FileContents("/proc/" + std::to_string(pid_) + "/stat");
  // The process name before the state may itself contain parentheses, so the last one is searched
  // for. A zombie counts as ended.
  const auto state = stat.rfind(") ");
  return state != std::string::npos && stat[state + 2] != 'Z';
}

bool ProgramSession::WaitForEnd(std::chrono::milliseconds limit) const {
  return WaitUntil([&] { return !Running(); }, limit);
}

int ProgramSession::ExitStatus() const {
  return tmux_.WaitForExit();
}

std::string ProgramSession::ModesBefore() const {
  return FileContents(folder() / "modes_before");
}

std::string ProgramSession::ModesAfter() const {
  // The script writes exit_status after modes_after, so waiting for it ensures the modes are
  // complete.
  ExitStatus();
  return FileContents(folder() / "modes_after");
}

}  // namespace volandra
