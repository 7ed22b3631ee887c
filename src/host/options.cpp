#include "host/options.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "host/host_drives.h"
#include "host/printer_choice.h"

namespace volandra {
namespace {

// A value that names something this build lacks gets its own message.
struct ValueCheck {
  bool ok = true;
  std::string missing;
};

ValueCheck ParseSound(MachineOptions& options, std::string_view value) {
#ifndef VOLANDRA_WITH_ALSA
  if (value == "alsa") return {false, "this build has no ALSA sound; use --sound=none or wav:FILE"};
#endif
  if (value != "alsa" && value != "none" && !(value.starts_with("wav:") && value.size() > 4)) {
    return {false, ""};
  }
  options.sound = value;
  return {};
}

// Checked here so that a malformed mapping is reported before the program starts.
ValueCheck ParseDrive(MachineOptions& options, std::string_view value) {
  DriveMap scratch;
  if (!ApplyDriveOption(scratch, value)) return {false, ""};
  options.drives.emplace_back(value);
  return {};
}

ValueCheck ParsePrinter(MachineOptions& options, std::string_view value) {
#ifndef VOLANDRA_WITH_CUPS
  if (value == "cups" || value.starts_with("cups:")) {
    return {false, "this build has no CUPS printing; use --printer=file:PATH"};
  }
#endif
  if (!IsPrinterChoice(value)) return {false, ""};
  options.printer = value;
  return {};
}

ValueCheck ParseSeed(MachineOptions& options, std::string_view value) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
    return {false, ""};
  }
  options.seed = seed;
  return {};
}

struct OptionRule {
  std::string_view name;  // "--name" alone, or "--name=" taking the rest as its value
  bool takes_value;
  std::function<ValueCheck(MachineOptions&, std::string_view)> apply;
};

const std::vector<OptionRule>& Rules() {
  static const std::vector<OptionRule> rules = {
      {"--seed", true, ParseSeed},
      {"--mono", false,
       [](MachineOptions& o, std::string_view) {
         o.monochrome = true;
         return ValueCheck{};
       }},
      {"--colour", false,
       [](MachineOptions& o, std::string_view) {
         o.monochrome = false;
         return ValueCheck{};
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
    if (const ValueCheck check = rule->apply(options, value); !check.ok) {
      error = !check.missing.empty()
                  ? check.missing
                  : "bad value for " + std::string(name) + ": " + std::string(value);
      return OptionsResult::kError;
    }
  }
  return OptionsResult::kRun;
}

std::string UsageText() {
  std::string text =
      "Usage: volandra [OPTION]...\n"
      "A full-screen study and quiz program about the fifty United States.\n"
      "The options only choose how the program's PC is made:\n"
      "  --seed N               seed the random generator (same seed and keys: same run)\n"
      "  --mono, --colour       answer the monochrome query (default: monochrome when\n"
      "                         NO_COLOR is set or the terminal has fewer than 8 colours)\n";
#ifdef VOLANDRA_WITH_ALSA
  text +=
      "  --sound=alsa|wav:FILE|none\n"
      "                         where tones go (default alsa; silent when no device opens)\n";
#else
  text += "  --sound=wav:FILE|none  where tones go (default none)\n";
#endif
  text +=
      "  --drive X=DIR          drive X: is the folder DIR (repeatable; default A: is the\n"
      "                         current folder, then the sample tests; B: the current folder)\n";
#ifdef VOLANDRA_WITH_CUPS
  text +=
      "  --printer=cups|cups:QUEUE|file:PATH\n"
      "                         where printed tests go (default: the CUPS default\n"
      "                         destination; file: appends to the file)\n";
#else
  text +=
      "  --printer=file:PATH    where printed tests go: appended to the file (default: no\n"
      "                         printer, which reports itself not ready)\n";
#endif
  text +=
      "  --help                 show this help and exit\n"
      "  --version              show the version and exit\n";
  return text;
}

}  // namespace volandra
