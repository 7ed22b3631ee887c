// Time of `volandra --check` per missing name in a folder of 10,000 files, against the same names
// in an empty folder: the folder is read once for all names, so its size should hardly count.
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
  fs::remove_all(root);
  return 0;
}
