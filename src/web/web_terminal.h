#pragma once
// The page's screen and keyboard: the screen model is drawn into the page's #screen element,
// and key reads sleep (through Asyncify) until the page hands over a key.

#include <string>

#include "machine/screen.h"
#include "machine/terminal.h"

namespace volandra {

class WebTerminal : public Terminal {
 public:
  // `monochrome`: ?mono was given; the page then also draws in its monochrome palette.
  explicit WebTerminal(bool monochrome);

  void Present(const Screen& screen) override;
  std::string ReadKey(int timeout_ms) override;
  bool Monochrome() const override { return monochrome_; }

 private:
  bool monochrome_;
  Screen shown_;
  bool presented_ = false;
};

}  // namespace volandra
