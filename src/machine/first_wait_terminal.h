#pragma once
// A terminal that passes everything to another one and, the first time the program waits for a
// key after showing a screen, does a piece of work first: the first screen is on the terminal by
// then, and what the work costs is not added to the time it takes to appear.

#include <functional>
#include <string>
#include <utility>

#include "machine/screen.h"
#include "machine/terminal.h"

namespace volandra {

class FirstWaitTerminal : public Terminal {
 public:
  FirstWaitTerminal(Terminal& terminal, std::function<void()> work)
      : terminal_(terminal), work_(std::move(work)) {}

  void Present(const Screen& screen, Presenting presenting) override;
  std::string ReadKey(int timeout_ms) override;
  bool Monochrome() const override { return terminal_.Monochrome(); }

 private:
  Terminal& terminal_;
  std::function<void()> work_;
  bool presented_ = false;
};

}  // namespace volandra
