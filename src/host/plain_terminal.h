#pragma once
// The line mode (--plain): a display and keyboard without any screen control, for a braille
// display, a terminal screen reader, a pipe or a script. Each screen presented is written to
// standard output as its screen text (machine/screen_text.h), in UTF-8, or in ASCII look-alikes
// where the locale has no UTF-8; no control byte is ever written. Keys come from standard input
// as lines (host/plain_keys.h says how a line becomes keys), read only when the program waits
// for a key; while the keys of a line are taken the screen is not written, so that its echo is
// written once, as the line stands before its Enter is acted on. The end of input ends the program
// as a terminal gone would, and ending signals are taken in the wait as at the terminal.

#include <deque>
#include <optional>
#include <string>

#include "host/terminal_signals.h"
#include "machine/key_decoder.h"
#include "machine/screen.h"
#include "machine/terminal.h"

namespace volandra {

class PlainTerminal : public Terminal {
 public:
  // `monochrome` replaces the display's own answer, monochrome.
  explicit PlainTerminal(std::optional<bool> monochrome);

  // Empty when standard input and output are open; else one line that says which is not.
  static std::string StreamsProblem();

  void Present(const Screen& screen, Presenting presenting) override;
  // Only a wait without limit reads a line; a read that must not wait (or waits a while) finds
  // the keys left of the line before, or none.
  std::string ReadKey(int timeout_ms) override;
  bool Monochrome() const override { return monochrome_; }

  // The ending signal (see TerminalSignals) that ended input, 0 if none.
  int EndingSignal() const { return ending_signal_; }
  // Why standard output could not be written ("cannot write to the standard output: ..."), once
  // it could not; empty while it could.
  const std::string& OutputFailure() const { return output_failure_; }

 private:
  // The next line of standard input, without its line end; nothing once input has ended.
  std::optional<std::string> ReadLine();
  void WaitForInput();
  [[noreturn]] void InputEnded();
  // Writes the text of what changed since the screen spoken last.
  void Speak(const Screen& screen, Presenting presenting);
  void Write(const std::string& text);

  TerminalSignals signals_;
  bool utf8_ = false;
  bool monochrome_ = true;
  KeyDecoder decoder_;  // a fresh one of the locale's encoding, copied for each line
  std::deque<std::string> keys_;
  std::string input_;  // read, not yet split into lines
  bool input_ended_ = false;
  Screen spoken_;                 // the screen whose text was written last
  std::optional<Screen> echoed_;  // the last screen presented while a line's keys were taken
  Presenting presenting_ = Presenting::kKeyWait;
  int ending_signal_ = 0;
  std::string output_failure_;
};

}  // namespace volandra
