// Two figures of `volandra --check`:
// - its time per missing name in a folder of 10,000 files, against the same names in an empty
//   folder: the folder is read once for all names, so its size should hardly count;
// - its time and peak memory on a test at both limits (10,000 questions of 26 choices, just
//   under 8 MB of text), side by side with `wc -l` on the same file, turn about.
// Run by hand: build/bench/check_bench (a few seconds).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "timed_run.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 10000;
constexpr int kNames = 1000;
constexpr int kRuns = 5;

// Median wall time of `command`, in milliseconds.
double MedianMs(const std::string& command) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) == -1) return -1;
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Peak memory in kB, as GNU time tells it: a child of this program would count this program's
// own peak, which it holds until it starts another.
long PeakKilobytes(const std::string& command, const fs::path& root) {
  const fs::path report = root / "peak";
  if (std::system(
          ("/usr/bin/time -f %M -o '" + report.string() + "' " + command + " >/dev/null 2>&1")
              .c_str()) == -1) {
    return -1;
  }
  std::ifstream in(report);
  long kb = -1;
  in >> kb;
  return kb;
}

// A test at both limits, with choices that differ as a teacher's do.
std::string LargestTest() {
  std::string text = "\"The largest test\",10000,26\r\n";
  for (int q = 1; q <= 10000; ++q) {
    text += "\\Which of these 26 is the right answer to question " + std::to_string(q) + "?\\\r\n";
    for (int c = 1; c <= 26; ++c) {
      std::string choice = "Choice " + std::to_string(c) + " of question " + std::to_string(q);
      choice.resize(29, '.');
      text += choice + "\r\n";
    }
  }
  return text;
}

void PrintLargestTestFigure(const fs::path& root) {
  constexpr int kRounds = 21;
  const fs::path file = root / "LARGEST.TST";
  std::size_t bytes = 0;
  {
    // Not held while the runs are measured: a child's peak memory counts its parent's until exec.
    const std::string text = LargestTest();
    bytes = text.size();
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<double> check_ms, wc_ms;
  for (int round = 0; round < kRounds; ++round) {
    check_ms.push_back(RunMilliseconds({VOLANDRA_BINARY, "--check", file.string()}));
    wc_ms.push_back(RunMilliseconds({"wc", "-l", file.string()}));
  }
  const long check_kb =
      PeakKilobytes(std::string(VOLANDRA_BINARY) + " --check '" + file.string() + "'", root);
  const long wc_kb = PeakKilobytes("wc -l '" + file.string() + "'", root);
  std::sort(check_ms.begin(), check_ms.end());
  std::sort(wc_ms.begin(), wc_ms.end());
  const double check = check_ms[kRounds / 2];
  const double wc = wc_ms[kRounds / 2];
  std::printf(
      "--check of a test at both limits (%zu bytes, median of %d, turn about): %.2f ms; "
      "wc -l %.2f ms; ratio %.2f\n"
      "  peak memory: --check %ld kB; wc -l %ld kB; the file %zu kB\n",
      bytes, kRounds, check, wc, check / wc, check_kb, wc_kb, bytes / 1024);
}

}  // namespace

int main() {
  char pattern[] = "/tmp/volandra-check-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const fs::path root = pattern;
  fs::create_directories(root / "large");
  fs::create_directories(root / "empty");
  for (int i = 0; i < kFiles; ++i) {
    std::ofstream(root / "large" / ("F" + std::to_string(i) + ".TST")) << "T,0,1\r\n";
  }
  // Names in small letters that no file has, so each is looked for without regard to case.
  std::string names;
  for (int i = 0; i < kNames; ++i) names += " missing" + std::to_string(i) + ".tst";
  const std::string check = std::string(VOLANDRA_BINARY) + " --check" + names + " >/dev/null 2>&1";
  const double large = MedianMs("cd '" + (root / "large").string() + "' && " + check);
  const double empty = MedianMs("cd '" + (root / "empty").string() + "' && " + check);
  std::printf(
      "--check of %d missing names (median of %d): folder of %d files %.1f ms (%.3f ms a name); "
      "empty folder %.1f ms (%.3f ms a name); ratio %.2f\n",
      kNames, kRuns, kFiles, large, large / kNames, empty, empty / kNames, large / empty);
  PrintLargestTestFigure(root);
  fs::remove_all(root);
  return 0;
}
