#include "console/key_input.h"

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

bool IsEntryCharacter(const std::string& key) {
  if (key.size() != 1) return false;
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
    key = console.machine.terminal.ReadKey(0);
  } while (!key.empty() && TakeReservedKey(console, key));
  return key;
}

std::string WaitKeyOrReserved(Console& console) {
  console.machine.terminal.Present(console.screen);
  std::string key = console.machine.terminal.ReadKey(-1);
  return TakeReservedKey(console, key) ? "" : key;
}

std::string WaitKey(Console& console) {
  for (;;) {
    std::string key = WaitKeyOrReserved(console);
    if (!key.empty()) return key;
  }
}

void DiscardPendingKeys(Console& console) {
  while (!PollKey(console).empty()) {
  }
}

std::string ReadWholeLine(Console& console) {
  Screen& screen = console.screen;
  const int row = screen.CursorRow();
  const int start_column = screen.CursorColumn();
  const std::size_t longest = start_column < kScreenColumns ? kScreenColumns - start_column : 0;
  std::string line;
  for (;;) {
    const std::string key = WaitKey(console);
    if (key[0] == kEnter && key.size() == 1) break;
    if (key[0] == kEscape && key.size() == 1) {
      line += kEscape;
      break;
    }
    if (key[0] == kBackspace && key.size() == 1) {
      if (!line.empty()) {
        line.pop_back();
        screen.Put(row, start_column + static_cast<int>(line.size()),
                   Cell{' ', screen.CurrentAttribute()});
        screen.SetCursor(row, start_column + static_cast<int>(line.size()));
      }
      continue;
    }
    if (!IsEntryCharacter(key)) continue;
    if (line.size() >= longest) {
      Beep(console);
      continue;
    }
    const auto code = static_cast<unsigned char>(key[0]);
    screen.Put(row, screen.CursorColumn(),
               Cell{code == 9 || code == 10 ? static_cast<std::uint8_t>(' ') : code,
                    screen.CurrentAttribute()});
    line += key[0];
    screen.SetCursor(row, start_column + static_cast<int>(line.size()));
  }
  EndLine(console);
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
