#pragma once
// Runs real procedures, or the whole program, on the scripted machine, and reads the screen back.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"
#include "support/keys.h"
#include "support/scripted_machine.h"

namespace volandra {

class Harness {
 public:
  explicit Harness(std::uint64_t seed = 1, Printer* other_printer = nullptr);

  Program& program() { return *program_; }
  Console& console() { return program_->console; }
  ScriptedMachine& machine() { return machine_; }

  // Appends keys to the script.
  Harness& Keys(std::initializer_list<std::string> keys);
  // Appends one key for each character of the text.
  Harness& Type(std::string_view text);
  // Appends the text's characters and Enter.
  Harness& Line(std::string_view text);

  // Appends the text's characters as typed while the program works on the key before them, so
  // that they wait as keys typed ahead.
  Harness& TypeDuring(std::string_view text);

  // Runs the procedure until it returns (true) or the script is used up (false).
  bool Run(const std::function<void(Program&)>& procedure);
  bool Run(const std::function<void(Console&)>& procedure);

  // A row of the screen as CP437 codes: all 80 of them, or with trailing blanks removed.
  std::string Row(int row) const { return program_->console.screen.RowCodes(row); }
  std::string RowText(int row) const;
  // The whole screen as trimmed rows joined by newlines, for failure messages.
  std::string ScreenText() const;
  const Cell& At(int row, int column) const { return program_->console.screen.At(row, column); }

 private:
  ScriptedMachine machine_;
  std::unique_ptr<Program> program_;
};

// A row of the screen as CP437 codes, trailing blanks removed.
std::string TrimmedRow(const Screen& screen, int row);

}  // namespace volandra
