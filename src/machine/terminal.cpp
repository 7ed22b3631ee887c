/*
 * Builds two-character key texts; the counted constructor keeps the leading zero character.
 */
#include "machine/terminal.h"

namespace volandra {

std::string ExtendedKey(int scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

}  // namespace volandra
