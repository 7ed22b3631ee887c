#pragma once
// The real display and keyboard: the terminal on standard input and output. ncursesw sets the
// terminal up and gives it back, and its terminfo names the strings the cell painter writes the
// 80 x 25 screen model with, at the terminal's top left. Keys are decoded here (so that end of
// input, signals and a lone ESC are all seen in one blocking wait), and the terminal is given
// back on every way out.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/cell_painter.h"
#include "machine/key_decoder.h"
#include "host/terminal_signals.h"
#include "terminal/terminal_style.h"
#include "machine/screen.h"
#include "machine/terminal.h"

struct screen;

namespace volandra {

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal. `monochrome` replaces the display's own answer (--mono, --colour).
  // Throws std::runtime_error when the terminal type is unknown.
  explicit NcursesTerminal(std::optional<bool> monochrome = std::nullopt);
  // Gives the terminal back; the last screen's text stays readable in the shell.
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void Present(const Screen& screen, Presenting presenting) override;
  std::string ReadKey(int timeout_ms) override;
  bool Monochrome() const override { return monochrome_; }

  // The ending signal (see TerminalSignals) that ended input, 0 if none: main ends by it (see
  // EndBySignal) once everything is cleaned up.
  int EndingSignal() const { return ending_signal_; }

 private:
  std::array<std::string, 256> SetUpGlyphs();
  std::array<std::string, 256> BrailleGlyphs() const;
  void PrepareRestore(const termios& shell, const termios& program);
  void TakeSignals();
  void FollowSize();
  void Draw();
  void Send(std::string_view bytes) const;
  void DrawSizeMessage();
  void WaitForInput(int timeout_ms);
  [[noreturn]] void InputEnded();
  void PrintLastScreen() const;

  TerminalSignals signals_;
  int input_fd_;
  int output_fd_;
  ::screen* curses_ = nullptr;
  bool utf8_ = false;
  bool alternate_screen_ = false;
  bool monochrome_ = false;
  std::optional<CellPainter> painter_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point last_input_{};

  Screen shown_;  // the model as last presented
  bool presented_ = false;
  bool too_small_ = false;
  bool gone_ = false;
  int ending_signal_ = 0;
};

}  // namespace volandra
