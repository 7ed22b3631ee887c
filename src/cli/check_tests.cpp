#include "cli/check_tests.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "cli/tool_output.h"
#include "console/string_helpers.h"
#include "machine/cp437.h"
#include "machine/shown_text.h"

namespace volandra {
namespace {

void PrintProblem(std::ostream& out, std::string_view file, std::string_view kind,
                  const TestFileProblem& problem) {
  out << file << ":" << problem.line << ": " << kind << ": " << Cp437ToUtf8(problem.words) << "\n";
}

// False when the file does not load.
bool CheckTestFile(Drives& drives, const std::string& path, std::ostream& out) {
  const std::string file = ShownName(path);
  errno = 0;
  std::unique_ptr<InputFile> input = drives.OpenForReading(path);
  if (input == nullptr) {
    // The host's drives say why in errno, as the screens' printer reports say what failed.
    out << file << ": error: the file cannot be opened";
    if (errno != 0) out << ": " << std::strerror(errno);
    out << ".\n";
    return false;
  }
  const TestFileOutcome outcome = ReadTestFile(*input);
  PrintProblems(out, file, outcome);
  if (!outcome.test) return false;
  const LoadedTest& test = *outcome.test;
  out << file << ": " << CountText(test.question_count, "question") << " of "
      << CountText(test.choice_count, "choice") << ", \"" << Cp437ToUtf8(test.title) << "\"\n";
  return true;
}

}  // namespace

void PrintProblems(std::ostream& out, std::string_view file, const TestFileOutcome& outcome) {
  // The warnings come first: they stand on earlier lines than the error that stopped the reading.
  for (const TestFileProblem& warning : outcome.warnings) {
    PrintProblem(out, file, "warning", warning);
  }
  if (!outcome.test) PrintProblem(out, file, "error", outcome.error);
}

int CheckTestFiles(Drives& drives, const std::vector<std::string>& files, std::ostream& out) {
  bool all_load = true;
  for (const std::string& file : files) {
    all_load = CheckTestFile(drives, file, out) && all_load;
    if (!OutputHolds(out)) return 1;
  }
  return all_load ? 0 : 1;
}

}  // namespace volandra
