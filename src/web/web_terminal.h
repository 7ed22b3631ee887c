#pragma once
// The page's screen and keyboard: the screen model is drawn into the page's #screen element,
// and key reads sleep (through Asyncify) until the page hands over a key.

#include <functional>
#include <string>

#include "machine/screen.h"
#include "machine/terminal.h"

namespace volandra {

class WebTerminal : public Terminal {
 public:
  // `monochrome`: ?mono was given; the page then also draws in its monochrome palette.
  explicit WebTerminal(bool monochrome);

  void Present(const Screen& screen, Presenting presenting) override;
  std::string ReadKey(int timeout_ms) override;
  bool Monochrome() const override { return monochrome_; }
  // What the page changed while the program ran or waited (its switches, the record) reaches the
  // program through `take`, called before every key is taken.
  void TakePageChangesWith(std::function<void()> take) { take_page_changes_ = std::move(take); }
  // Work the first screen need not wait for: done once, when the program first waits for a key
  // and the browser has painted what it drew, or before the first key is taken if one came first.
  void AfterFirstPaint(std::function<void()> work) { after_first_paint_ = std::move(work); }

 private:
  void RunAfterFirstPaint();

  bool monochrome_;
  Screen shown_;
  bool presented_ = false;
  std::function<void()> take_page_changes_;
  std::function<void()> after_first_paint_;
};

}  // namespace volandra
