// Time of `volandra --make-exams` writing 26 forms with answer keys, against a bare loop that
// writes the same bytes the same safe way (a temporary file, fsync, rename, fsync of the folder),
// for tests of 200, 2,000 and 10,000 questions; timed turn about, medians of a few rounds.
// Run by hand: build/bench/forms_bench (about half a minute).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bare_writes.h"
#include "timed_run.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 7;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "forms_bench: %s\n", why.c_str());
  std::exit(1);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A test like a teacher's, made larger: a question line and four choices per question.
std::string Test(int questions) {
  std::string text = "\"Forms at scale\"," + std::to_string(questions) + ",4\r\n";
  for (int q = 1; q <= questions; ++q) {
    text += "\\Which of these is the right answer to question " + std::to_string(q) + "?\\\r\n";
    for (const char* choice :
         {"The right answer", "A likely distractor", "Another one", "The least likely of them"}) {
      text += std::string(choice) + " (" + std::to_string(q) + ")\r\n";
    }
  }
  return text;
}

std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/volandra-forms-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Fail("no temporary folder");
  const fs::path root = pattern;
  for (const int questions : {200, 2000, 10000}) {
    const fs::path test = root / ("T" + std::to_string(questions) + ".TST");
    std::ofstream(test, std::ios::binary) << Test(questions);
    std::vector<double> program_ms, bare_ms;
    long bytes = 0;
    for (int round = 0; round < kRounds; ++round) {
      const fs::path out = root / ("forms" + std::to_string(round));
      fs::create_directories(out);
      program_ms.push_back(
          RunMilliseconds({VOLANDRA_BINARY, "--make-exams", test.string(), "--forms", "26", "--key",
                           "--out", out.string(), "--seed", "1"}));
      if (program_ms.back() < 0) Fail("--make-exams failed");
      const std::map<std::string, std::string> forms = Files(out);
      if (forms.size() != 26) Fail("not 26 exam files");
      bytes = 0;
      for (const auto& [name, content] : forms) bytes += static_cast<long>(content.size());
      bare_ms.push_back(BareWritesMilliseconds(root / ("bare" + std::to_string(round)), forms));
      if (bare_ms.back() < 0) Fail("the bare loop cannot write its files");
      fs::remove_all(out);
      fs::remove_all(root / ("bare" + std::to_string(round)));
    }
    std::printf(
        "26 forms with keys of %5d questions (%9ld bytes, median of %d): --make-exams %7.1f ms; "
        "bare writes %7.1f ms; ratio %.2f\n",
        questions, bytes, kRounds, Median(program_ms), Median(bare_ms),
        Median(program_ms) / Median(bare_ms));
  }
  fs::remove_all(root);
  return 0;
}
