#pragma once
// The command-line options. The program itself takes no arguments: these only choose how the
// emulated PC is made.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace volandra {

struct MachineOptions {
  std::optional<std::uint64_t> seed;
  // The display's answer to the monochrome query; unset: ask the terminal.
  std::optional<bool> monochrome;
  std::string sound = "alsa";
  std::vector<std::string> drives;
  std::string printer = "cups";
};

enum class OptionsResult { kRun, kHelp, kVersion, kError };

// Fills `options`; on kError, `error` says what was wrong.
OptionsResult ParseOptions(const std::vector<std::string>& arguments, MachineOptions& options,
                           std::string& error);

std::string UsageText();

}  // namespace volandra
