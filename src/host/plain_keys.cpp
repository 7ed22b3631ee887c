/*
 * Turns one typed line into key strings: the whole line is first tried as a braced name, and only
 * when that fails is it decoded character by character.
 */
#include "host/plain_keys.h"

#include <array>
#include <optional>

#include "machine/ascii.h"
#include "machine/terminal.h"

namespace volandra {
namespace {

constexpr char kEnter = 13;
constexpr char kEscape = 27;

struct NamedKey {
  std::string_view name;
  int scan;  // 0: an ordinary key, below
  char code;
};

// Names stand in capitals because the typed name is raised to capitals before the comparison; F2
// to F9 count up from kScanF1, so those scan codes must be consecutive.
constexpr std::array<NamedKey, 24> kNamedKeys = {{
    {"ESC", 0, kEscape},    {"ENTER", 0, kEnter},    {"F1", kScanF1, 0},
    {"F2", kScanF1 + 1, 0}, {"F3", kScanF1 + 2, 0},  {"F4", kScanF1 + 3, 0},
    {"F5", kScanF1 + 4, 0}, {"F6", kScanF1 + 5, 0},  {"F7", kScanF1 + 6, 0},
    {"F8", kScanF1 + 7, 0}, {"F9", kScanF1 + 8, 0},  {"F10", kScanF10, 0},
    {"F11", kScanF11, 0},   {"F12", kScanF12, 0},    {"UP", kScanUp, 0},
    {"DOWN", kScanDown, 0}, {"LEFT", kScanLeft, 0},  {"RIGHT", kScanRight, 0},
    {"PGUP", kScanPgUp, 0}, {"PGDN", kScanPgDn, 0},  {"HOME", kScanHome, 0},
    {"END", kScanEnd, 0},   {"INS", kScanInsert, 0}, {"DEL", kScanDelete, 0},
}};

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<std::string> NamedKeyOf(std::string_view line) {
  line = TrimBlanks(line);
  // The size test comes first, since front() and back() need a line that is not empty; "{}" fails
  // it and is taken as typed text.
  if (line.size() < 3 || line.front() != '{' || line.back() != '}') return std::nullopt;
  const std::string name = UpperCaseAscii(line.substr(1, line.size() - 2));
  for (const NamedKey& key : kNamedKeys) {
    if (key.name != name) continue;
    return key.scan != 0 ? ExtendedKey(key.scan) : std::string(1, key.code);
  }
  // An unknown name such as "{foo}" is no error: the caller decodes it as ordinary characters.
  return std::nullopt;
}

}  // namespace

std::vector<std::string> KeysOfLine(std::string_view line, bool line_entry, KeyDecoder decoder) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (std::optional<std::string> named = NamedKeyOf(line)) return {*named};
  decoder.Feed(line);
  std::vector<std::string> keys;
  while (std::optional<std::string> key = decoder.NextKey(true)) {
    keys.push_back(*key);
    // The rest of the line is dropped here: "yes" gives "y" alone, but y, e, s and Enter at a line
    // entry.
    if (!line_entry) break;
  }
  // A line of bytes that are no character gives no key at a question of one key.
  if (line_entry || line.empty()) keys.emplace_back(1, kEnter);
  return keys;
}

}  // namespace volandra
