/*
 * Gives the texts a script uses for special keys: control characters for Enter, Escape and the
 * like, ExtendedKey texts for function and cursor keys.
 */
#pragma once
// Key texts for test scripts.

#include <string>

#include "machine/terminal.h"

namespace volandra::keys {

inline const std::string kEnter = "\r";
inline const std::string kEscape = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kCtrlJ = "\n";
inline std::string F(int n) {
  // The scan codes run in two stretches: F(10) is kScanF1 + 9, F(11) is kScanF11 + 0.
  return ExtendedKey(n <= 10 ? kScanF1 + n - 1 : kScanF11 + n - 11);
}
inline const std::string kUp = ExtendedKey(kScanUp);
inline const std::string kDown = ExtendedKey(kScanDown);
inline const std::string kLeft = ExtendedKey(kScanLeft);
inline const std::string kRight = ExtendedKey(kScanRight);
inline const std::string kPgUp = ExtendedKey(kScanPgUp);
inline const std::string kPgDn = ExtendedKey(kScanPgDn);
inline const std::string kHome = ExtendedKey(kScanHome);
inline const std::string kEnd = ExtendedKey(kScanEnd);

}  // namespace volandra::keys
