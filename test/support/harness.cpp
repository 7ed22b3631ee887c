/*
 * Feeds scripted keys to a program and reads its screen back as text. The key methods queue input
 * on the scripted machine and return the harness for chaining; Run then calls the procedure until
 * it returns or InputGone ends it.
 */
#include "support/harness.h"

#include "machine/input_gone.h"

namespace volandra {

Harness::Harness(std::uint64_t seed, Printer* other_printer)
    : machine_(seed, other_printer), program_(std::make_unique<Program>(machine_.machine)) {
  program_->console.random.Seed(seed);
}

Harness& Harness::Keys(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) machine_.terminal.Add(key);
  return *this;
}

Harness& Harness::Type(std::string_view text) {
  for (const char c : text) machine_.terminal.Add(std::string(1, c));
  return *this;
}

Harness& Harness::TypeDuring(std::string_view text) {
  for (const char c : text) machine_.terminal.AddTypedDuring(std::string(1, c));
  return *this;
}

Harness& Harness::Line(std::string_view text) {
  Type(text);
  return Keys({keys::kEnter});
}

bool Harness::Run(const std::function<void(Program&)>& procedure) {
  try {
    procedure(*program_);
    return true;
  } catch (const InputGone&) {
    return false;
  }
}

bool Harness::Run(const std::function<void(Console&)>& procedure) {
  // The lambda takes a Program&, which selects the other overload, so InputGone is caught in one
  // place.
  return Run([&](Program& program) { procedure(program.console); });
}

std::string Harness::RowText(int row) const {
  return TrimmedRow(program_->console.screen, row);
}

std::string TrimmedRow(const Screen& screen, int row) {
  std::string text = screen.RowCodes(row);
  // In a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

std::string Harness::ScreenText() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += std::to_string(row) + ": " + RowText(row) + "\n";
  }
  return text;
}

}  // namespace volandra
