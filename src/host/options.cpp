#include "host/options.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "host/host_drives.h"
#include "host/printer_choice.h"

namespace volandra {
namespace {

struct OptionRule {
  std::string_view name;  // "--name" alone, or "--name=" taking the rest as its value
  bool takes_value;
  // Returns false when the value is not acceptable.
  std::function<bool(MachineOptions&, std::string_view)> apply;
};

bool ParseSeed(MachineOptions& options, std::string_view value) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (error != std::errc() || end != value.data() + value.size() || value.empty()) return false;
  options.seed = seed;
  return true;
}

bool ParseSound(MachineOptions& options, std::string_view value) {
  if (value != "alsa" && value != "none" && !(value.starts_with("wav:") && value.size() > 4)) {
    return false;
  }
  options.sound = value;
  return true;
}

// Checked here so that a malformed mapping is reported before the program starts.
bool ParseDrive(MachineOptions& options, std::string_view value) {
  DriveMap scratch;
  if (!ApplyDriveOption(scratch, value)) return false;
  options.drives.emplace_back(value);
  return true;
}

bool ParsePrinter(MachineOptions& options, std::string_view value) {
  if (!IsPrinterChoice(value)) return false;
  options.printer = value;
  return true;
}

const std::vector<OptionRule>& Rules() {
  static const std::vector<OptionRule> rules = {
      {"--seed", true, ParseSeed},
      {"--mono", false,
       [](MachineOptions& o, std::string_view) {
         o.monochrome = true;
         return true;
       }},
      {"--colour", false,
       [](MachineOptions& o, std::string_view) {
         o.monochrome = false;
         return true;
       }},
      {"--sound", true, ParseSound},
      {"--drive", true, ParseDrive},
      {"--printer", true, ParsePrinter},
  };
  return rules;
}

}  // namespace

OptionsResult ParseOptions(const std::vector<std::string>& arguments, MachineOptions& options,
                           std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") return OptionsResult::kHelp;
    if (argument == "--version") return OptionsResult::kVersion;
    const std::string_view name = argument.substr(0, argument.find('='));
    const OptionRule* rule = nullptr;
    for (const OptionRule& candidate : Rules()) {
      if (candidate.name == name) rule = &candidate;
    }
    if (rule == nullptr) {
      error = "unknown option: " + std::string(argument);
      return OptionsResult::kError;
    }
    std::string_view value;
    if (rule->takes_value) {
      if (name.size() < argument.size()) {
        value = argument.substr(name.size() + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        error = std::string(name) + " needs a value";
        return OptionsResult::kError;
      }
    } else if (name.size() < argument.size()) {
      error = std::string(name) + " takes no value";
      return OptionsResult::kError;
    }
    if (!rule->apply(options, value)) {
      error = "bad value for " + std::string(name) + ": " + std::string(value);
      return OptionsResult::kError;
    }
  }
  return OptionsResult::kRun;
}

std::string UsageText() {
  return "Usage: volandra [OPTION]...\n"
         "A full-screen study and quiz program about the fifty United States.\n"
         "The options only choose how the program's PC is made:\n"
         "  --seed N               seed the random generator (same seed and keys: same run)\n"
         "  --mono, --colour       answer the monochrome query (default: monochrome when\n"
         "                         NO_COLOR is set or the terminal has fewer than 8 colours)\n"
         "  --sound=alsa|wav:FILE|none\n"
         "                         where tones go (default alsa; silent when no device opens)\n"
         "  --drive X=DIR          drive X: is the folder DIR (repeatable; default A: is the\n"
         "                         current folder, then the sample tests; B: the current folder)\n"
         "  --printer=cups|cups:QUEUE|file:PATH\n"
         "                         where printed tests go (default: the CUPS default\n"
         "                         destination; file: appends to the file)\n"
         "  --help                 show this help and exit\n"
         "  --version              show the version and exit\n";
}

}  // namespace volandra
