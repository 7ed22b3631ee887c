// The time from start to the title's Enter prompt on a pseudo-terminal of 80 x 25, without a study
// record and with records of 1 MB and 10 MB (both beyond the size at which a record is compacted),
// timed turn about in one run (which goes first changes every round) and given as ratios to the
// time without one. Each run starts after a fresh copy of the record is written, as the first run
// after a record has grown would; the run without a record after the same copy.
// Usage: record_bench [--rounds N]

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pty_run.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "record_bench: %s\n", why);
  std::exit(1);
}

// A record of about `size` bytes: answers over many sessions, of every kind and state.
std::string RecordOfSize(std::size_t size) {
  static const char* const kinds[] = {"name", "capital", "region", "rank", "date", "nickname"};
  static const char* const states[] = {"AL", "AK", "AZ", "CA", "NH", "VT", "ME", "TX", "NY", "WA"};
  std::string text = "time\tsession\tkind\tstate\tresult\tnotes\n";
  for (int i = 0; text.size() < size; ++i) {
    text += "2026-12-20T10:00:00Z\t" + std::to_string(1 + i / 40) + "\t" + kinds[i % 6] + "\t" +
            states[i % 10] + "\t" + (i % 3 == 0 ? "wrong\thint\n" : "right\n");
  }
  return text;
}

// Milliseconds from the start of the program to the title's Enter prompt on its terminal.
double PromptMilliseconds(const std::vector<std::string>& arguments) {
  const PtyRun run = StartOnPty(arguments);
  if (run.pid < 0) Fail("no pseudo-terminal");
  std::string seen;
  pollfd fd{run.master, POLLIN, 0};
  char buffer[4096];
  while (seen.find("<ENTER>") == std::string::npos && poll(&fd, 1, 5000) > 0) {
    const ssize_t got = read(run.master, buffer, sizeof buffer);
    if (got <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(got));
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - run.start).count();
  if (seen.find("<ENTER>") == std::string::npos) Fail("the title's prompt never came");
  EndPtyRun(run);
  return ms;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 21;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  char pattern[] = "/tmp/volandra-record-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Fail("no temporary folder");
  const fs::path root = pattern;
  const struct {
    const char* name;
    std::size_t size;
  } records[] = {{"1 MB", 1024 * 1024 + 1}, {"10 MB", 10 * 1024 * 1024}};
  std::vector<std::string> texts;
  for (const auto& record : records) texts.push_back(RecordOfSize(record.size));

  std::vector<double> without;
  std::vector<std::vector<double>> with(texts.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t r = 0; r < texts.size(); ++r) {
      // The same file is written before the run without a record too, so that both start
      // after the same writing.
      const fs::path file = root / ("record" + std::to_string(r) + ".tsv");
      for (const bool recorded : {round % 2 == 0, round % 2 != 0}) {
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(file, std::ios::binary) << texts[r];
        std::vector<std::string> arguments = {VOLANDRA_BINARY, "--sound=none"};
        if (recorded) arguments.push_back("--record=" + file.string());
        (recorded ? with[r] : without).push_back(PromptMilliseconds(arguments));
      }
    }
  }
  std::printf("Start to the title's Enter prompt (median of %d, turn about)\n", rounds);
  std::printf("  no record: %.2f ms\n", Median(without));
  for (std::size_t r = 0; r < texts.size(); ++r) {
    std::printf("  a record of %s (%zu bytes): %.2f ms, ratio %.2f\n", records[r].name,
                texts[r].size(), Median(with[r]), Median(with[r]) / Median(without));
  }
  fs::remove_all(root);
  return 0;
}
