// The option parser on any command line: the bytes split at NUL into arguments. It must neither
// print nor exit, must give the same outcome when read again (getopt_long keeps state between
// calls), and what it accepts must be what the tools rely on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/options.h"

namespace {

using volandra::MachineOptions;
using volandra::OptionsResult;
using volandra::ToolMode;

struct Outcome {
  OptionsResult result;
  MachineOptions options;
  std::string error;
};

Outcome Parse(const std::vector<std::string>& arguments) {
  Outcome outcome{OptionsResult::kRun, {}, {}};
  outcome.result = volandra::ParseOptions(arguments, outcome.options, outcome.error);
  return outcome;
}

bool Same(const Outcome& a, const Outcome& b) {
  return a.result == b.result && a.error == b.error && a.options.seed == b.options.seed &&
         a.options.monochrome == b.options.monochrome && a.options.sound == b.options.sound &&
         a.options.drives == b.options.drives && a.options.printer == b.options.printer &&
         a.options.tool.mode == b.options.tool.mode &&
         a.options.tool.files == b.options.tool.files &&
         a.options.tool.forms == b.options.tool.forms && a.options.tool.tsv == b.options.tool.tsv &&
         a.options.record.wanted == b.options.record.wanted &&
         a.options.record.file == b.options.record.file &&
         a.options.record.practice == b.options.record.practice;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(size > 0 ? 1 : 0);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0') {
      arguments.emplace_back();
    } else {
      arguments.back().push_back(static_cast<char>(data[i]));
    }
  }
  const Outcome first = Parse(arguments);
  if (!Same(first, Parse(arguments))) std::abort();
  if ((first.result == OptionsResult::kError) != !first.error.empty()) std::abort();
  if (first.result == OptionsResult::kRun) {
    const volandra::ToolOptions& tool = first.options.tool;
    if (tool.mode == ToolMode::kMakeExams &&
        (tool.files.size() != 1 || tool.forms < 1 || tool.forms > 26)) {
      std::abort();
    }
    if (tool.mode == ToolMode::kCheck && tool.files.empty()) std::abort();
    if (tool.mode == ToolMode::kNone && !tool.files.empty()) std::abort();
    // The study record: practice keeps one, and only the quizzes and the report read one.
    const volandra::RecordOptions& record = first.options.record;
    if (record.practice && !record.wanted) std::abort();
    if (record.file && record.file->empty()) std::abort();
    if (record.wanted && (tool.mode == ToolMode::kCheck || tool.mode == ToolMode::kMakeExams)) {
      std::abort();
    }
    if (tool.mode == ToolMode::kProgress && (record.practice || (record.file && !tool.files.empty()))) {
      std::abort();
    }
  }
  return 0;
}
