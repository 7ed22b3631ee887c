// The teacher's check on any file content: it loads what the loader loads, refuses with the
// loader's error, and tells its warnings in the order of the lines, at lines the file has.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/check_tests.h"
#include "exams/tst_file.h"
#include "machine/cp437.h"
#include "support/scripted_machine.h"

namespace {

// The number after "T.TST:" of each problem line, 0 for the summary line.
int LineOf(const std::string& line) {
  if (!line.starts_with("T.TST:") || line.size() < 7 || line[6] < '0' || line[6] > '9') return 0;
  return std::atoi(line.c_str() + 6);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static volandra::ScriptedDrives drives;
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  drives.Put("T.TST", content);
  std::ostringstream out;
  const int status = volandra::CheckTestFiles(drives, {"T.TST"}, out);
  const volandra::TestFileOutcome loaded = volandra::ReadTestFile(*drives.OpenForReading("T.TST"));
  if ((status == 0) != loaded.test.has_value()) std::abort();
  std::istringstream lines(out.str());
  std::string line;
  int last = 0;
  int line_count = 1;
  for (const char c : content) line_count += c == '\n';
  std::string last_line;
  while (std::getline(lines, line)) {
    const int number = LineOf(line);
    if (number == 0) continue;
    if (number < last || number > line_count) std::abort();
    last = number;
    last_line = line;
  }
  if (!loaded.test && last_line.find(": error: " + volandra::Cp437ToUtf8(loaded.error.words)) == std::string::npos) {
    std::abort();
  }
  return 0;
}
