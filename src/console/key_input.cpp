/*
 * Turns terminal keys into single keys or a typed line. Each read goes through TakeReservedKey
 * first, which sets flags in the Console and uses the key up. Waiting reads present the screen
 * before they block, while PollKey leaves it alone. A line read loops over the waiting read, keeps
 * text and cursor in a LineEntry and redraws after each accepted key; LineField then cuts the
 * first field out for ReadLine.
 */
#include "console/key_input.h"

#include <algorithm>

#include "console/console.h"
#include "console/sound_operations.h"
#include "machine/terminal.h"

namespace volandra {
namespace {

constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr char kBackspace = 8;

// Acts on a reserved key; true when the key was reserved and so is used up.
bool TakeReservedKey(Console& console, const std::string& key) {
  if (!IsExtendedKey(key)) return false;
  const int scan = static_cast<unsigned char>(key[1]);
  if (scan == kScanF10) {
    console.f10_pending = true;
    return true;
  }
  // Until option_keys_live is set, F1 to F4 go back to the caller like other keys. Their scan
  // codes are taken as consecutive: offsets 0 and 1 switch music on and off, 2 and 3 colour.
  if (!console.option_keys_live || scan < kScanF1 || scan > kScanF1 + 3) return false;
  switch (scan - kScanF1) {
    case 0:
      console.music_on = true;
      break;
    case 1:
      console.music_on = false;
      break;
    case 2:
      console.colour_on = true;
      break;
    default:
      console.colour_on = false;
  }
  return true;
}

// Shows the screen, then waits for a key; "" when the key was reserved.
std::string WaitKeyOrReservedFor(Console& console, Presenting presenting) {
  console.machine.terminal.Present(console.screen, presenting);
  std::string key = console.machine.terminal.ReadKey(-1);
  return TakeReservedKey(console, key) ? "" : key;
}

// Loops on the empty string, which here stands for a reserved key, and presents the screen again
// on each pass.
std::string WaitKeyFor(Console& console, Presenting presenting) {
  for (;;) {
    std::string key = WaitKeyOrReservedFor(console, presenting);
    if (!key.empty()) return key;
  }
}

bool IsEntryCharacter(const std::string& key) {
  if (key.size() != 1) return false;
  // Taken as unsigned: where char is signed, codes 128 to 255 would be negative and fail the test
  // against 32.
  const auto code = static_cast<unsigned char>(key[0]);
  return code == 9 || code == 10 || (code >= 32 && code != 127);
}

}  // namespace

bool IsExtendedKey(std::string_view key) {
  return key.size() == 2 && key[0] == '\0';
}

std::string PollKey(Console& console) {
  std::string key;
  do {
    // Reserved keys met on the way still take effect, even when DiscardPendingKeys is throwing the
    // rest away.
    key = console.machine.terminal.ReadKey(0);
  } while (!key.empty() && TakeReservedKey(console, key));
  return key;
}

std::string WaitKeyOrReserved(Console& console) {
  return WaitKeyOrReservedFor(console, Presenting::kKeyWait);
}

std::string WaitKey(Console& console) {
  return WaitKeyFor(console, Presenting::kKeyWait);
}

void DiscardPendingKeys(Console& console) {
  while (!PollKey(console).empty()) {
  }
}

namespace {

// The line being typed and where the cursor stands in it.
class LineEntry {
 public:
  // From column 70 of 80, 10 characters fit, in columns 70 to 79, and column 80 is left for the
  // cursor. From column 80 nothing fits and Type refuses each key.
  LineEntry(Console& console, std::size_t longest)
      : screen_(console.screen),
        row_(screen_.CursorRow()),
        start_column_(screen_.CursorColumn()),
        longest_(std::min(
            longest, static_cast<std::size_t>(
                         start_column_ < kScreenColumns ? kScreenColumns - start_column_ : 0))) {}

  // False when the key is refused: the line is as long as the row lets it be.
  bool Type(char code) {
    // Overwriting keeps the length, so it works in a full line too; at the line's end it falls
    // through to the length check and inserts.
    if (overwrite_ && cursor_ < line_.size()) {
      line_[cursor_] = code;
    } else if (line_.size() >= longest_) {
      return false;
    } else {
      line_.insert(cursor_, 1, code);
    }
    ++cursor_;
    return true;
  }
  void Backspace() {
    if (cursor_ > 0) line_.erase(--cursor_, 1);
  }
  void Delete() {
    if (cursor_ < line_.size()) line_.erase(cursor_, 1);
  }
  void Left() {
    if (cursor_ > 0) --cursor_;
  }
  void Right() {
    if (cursor_ < line_.size()) ++cursor_;
  }
  void Home() { cursor_ = 0; }
  void End() { cursor_ = line_.size(); }
  void ToggleOverwrite() { overwrite_ = !overwrite_; }

  // Echoes the line, a blank where a removed character stood, and puts the cursor in place.
  void Show() {
    // Runs one cell past the text: an edit removes at most one character, so a single blank wipes
    // the leftover.
    for (std::size_t i = 0; i <= line_.size() && i <= longest_; ++i) {
      const auto code = static_cast<std::uint8_t>(i < line_.size() ? line_[i] : ' ');
      const std::uint8_t shown = code == 9 || code == 10 ? ' ' : code;
      screen_.Put(row_, start_column_ + static_cast<int>(i),
                  Cell{shown, screen_.CurrentAttribute()});
    }
    screen_.SetCursor(row_, start_column_ + static_cast<int>(cursor_));
  }

  std::string Take() { return std::move(line_); }

 private:
  Screen& screen_;
  int row_;
  int start_column_;
  std::size_t longest_;
  std::string line_;
  std::size_t cursor_ = 0;
  bool overwrite_ = false;
};

// Acts on an editing key; false when the key edits nothing.
bool Edit(LineEntry& entry, const std::string& key) {
  if (key.size() == 1 && key[0] == kBackspace) {
    entry.Backspace();
    return true;
  }
  if (!IsExtendedKey(key)) return false;
  switch (static_cast<unsigned char>(key[1])) {
    case kScanLeft:
      entry.Left();
      return true;
    case kScanRight:
      entry.Right();
      return true;
    case kScanHome:
      entry.Home();
      return true;
    case kScanEnd:
      entry.End();
      return true;
    case kScanDelete:
      entry.Delete();
      return true;
    case kScanInsert:
      entry.ToggleOverwrite();
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string ReadWholeLine(Console& console) {
  return ReadWholeLine(console, kScreenColumns);
}

std::string ReadWholeLine(Console& console, std::size_t longest) {
  LineEntry entry(console, longest);
  bool escaped = false;
  for (;;) {
    const std::string key = WaitKeyFor(console, Presenting::kLineEntry);
    if (key.size() == 1 && key[0] == kEnter) break;
    if (key.size() == 1 && key[0] == kEscape) {
      escaped = true;
      break;
    }
    if (Edit(entry, key)) {
      entry.Show();
      continue;
    }
    // Other extended and control keys end here, dropped without a beep.
    if (!IsEntryCharacter(key)) continue;
    if (!entry.Type(key[0])) {
      Beep(console);
      continue;
    }
    entry.Show();
  }
  EndLine(console);
  std::string line = entry.Take();
  // ESC goes after the typed text wherever the cursor stood, so the result can be one character
  // longer than `longest`.
  if (escaped) line += kEscape;
  return line;
}

std::string LineField(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() &&
         (line[start] == ' ' || line[start] == '\t' || line[start] == '\n')) {
    ++start;
  }
  line.remove_prefix(start);
  if (!line.empty() && line[0] == '"') {
    line.remove_prefix(1);
    // Without a closing quote find gives npos and substr takes the rest. Typed as "a, b" in quotes
    // the field is a, b with its comma; unquoted it is just a.
    return std::string(line.substr(0, line.find('"')));
  }
  return std::string(line.substr(0, line.find(',')));
}

std::string ReadLine(Console& console, std::string_view prompt) {
  if (!prompt.empty()) PrintText(console, prompt);
  PrintText(console, "? ");
  return LineField(ReadWholeLine(console));
}

}  // namespace volandra
