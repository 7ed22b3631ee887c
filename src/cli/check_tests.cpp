#include "cli/check_tests.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "cli/test_file_slips.h"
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

// The file read as the screens read it, and on to its end for the slips of a hand; the
// questions are not kept, so that a big file takes no more memory than a line.
TestFileOutcome ReadAndLookForSlips(InputFile& input) {
  TestFileLines lines(input);
  TestFileSlips slips;
  TestFileReading reading;
  reading.keep_questions = false;
  reading.each_line = [&slips](const TestFileLines& read) { slips.Line(read, false); };
  TestFileOutcome outcome = ReadTestFile(lines, reading);
  if (outcome.test) {
    while (lines.Next()) slips.Line(lines, true);
  }
  std::vector<TestFileProblem> found = slips.Finish(lines.Ended());
  if (found.empty()) return outcome;
  found.insert(found.end(), outcome.warnings.begin(), outcome.warnings.end());
  std::stable_sort(
      found.begin(), found.end(),
      [](const TestFileProblem& a, const TestFileProblem& b) { return a.line < b.line; });
  outcome.warnings = std::move(found);
  return outcome;
}

// False when the file does not load, or with `strict` when it has warnings.
bool CheckTestFile(Drives& drives, const std::string& path, bool strict, std::ostream& out) {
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
  const TestFileOutcome outcome = ReadAndLookForSlips(*input);
  PrintProblems(out, file, outcome);
  if (!outcome.test) return false;
  const LoadedTest& test = *outcome.test;
  out << file << ": " << CountText(test.question_count, "question") << " of "
      << CountText(test.choice_count, "choice") << ", \"" << Cp437ToUtf8(test.title) << "\"\n";
  return !strict || outcome.warnings.empty();
}

}  // namespace

void PrintProblems(std::ostream& out, std::string_view file, const TestFileOutcome& outcome) {
  // The warnings come first: they stand on earlier lines than the error that stopped the reading.
  for (const TestFileProblem& warning : outcome.warnings) {
    PrintProblem(out, file, "warning", warning);
  }
  if (!outcome.test) PrintProblem(out, file, "error", outcome.error);
}

int CheckTestFiles(Drives& drives, const std::vector<std::string>& files, std::ostream& out,
                   bool strict) {
  bool all_pass = true;
  for (const std::string& file : files) {
    all_pass = CheckTestFile(drives, file, strict, out) && all_pass;
    if (!OutputHolds(out)) return 1;
  }
  return all_pass ? 0 : 1;
}

}  // namespace volandra
