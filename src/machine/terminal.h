#pragma once
// The display and keyboard of the emulated PC, as the program logic sees them.

#include <string>

#include "machine/screen.h"

namespace volandra {

// Key texts: "" for no key, one character for an ordinary key (CP437 code; Enter 13, ESC 27,
// Backspace 8), or character 0 followed by the scan code for an extended key.
std::string ExtendedKey(int scan_code);
inline constexpr int kScanF1 = 59;
inline constexpr int kScanF10 = 68;
inline constexpr int kScanF11 = 133;
inline constexpr int kScanF12 = 134;
inline constexpr int kScanHome = 71;
inline constexpr int kScanUp = 72;
inline constexpr int kScanPgUp = 73;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanDown = 80;
inline constexpr int kScanPgDn = 81;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;

// What the program does while the screen it presents is read; a reader of the screen's text
// needs it to know where the text ends and whether an answer is awaited.
enum class Presenting {
  kKeyWait,    // waits for one key
  kLineEntry,  // waits for the next key of a line being typed at the cursor
  kPause,      // asks for no key: a timed pause, a tune, a slow printer, the last screen
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen model; only what changed since the last call needs to be sent.
  virtual void Present(const Screen& screen, Presenting presenting) = 0;
  // Waits up to timeout_ms (negative: without limit) for one key and returns it, or "" when the
  // time ran out. Throws InputGone when input has ended.
  virtual std::string ReadKey(int timeout_ms) = 0;
  // The display's answer to the monochrome query, asked once at start-up.
  virtual bool Monochrome() const = 0;
};

}  // namespace volandra
