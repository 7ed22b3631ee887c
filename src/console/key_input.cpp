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
bool TakeReservedKey(Program& program, const std::string& key) {
  if (!IsExtendedKey(key)) return false;
  ShellState& shell = program.shell;
  const int scan = static_cast<unsigned char>(key[1]);
  if (scan == kScanF10) {
    shell.F10Pending = true;
    return true;
  }
  if (!shell.SectionEverOpened || scan < kScanF1 || scan > kScanF1 + 3) return false;
  switch (scan - kScanF1) {
    case 0:
      shell.MusicOn = true;
      break;
    case 1:
      shell.MusicOn = false;
      break;
    case 2:
      shell.ColourOn = true;
      break;
    default:
      shell.ColourOn = false;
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

std::string PollKey(Program& program) {
  std::string key;
  do {
    key = program.machine.terminal.ReadKey(0);
  } while (!key.empty() && TakeReservedKey(program, key));
  return key;
}

std::string WaitKeyOrReserved(Program& program) {
  program.machine.terminal.Present(program.screen);
  std::string key = program.machine.terminal.ReadKey(-1);
  return TakeReservedKey(program, key) ? "" : key;
}

std::string WaitKey(Program& program) {
  for (;;) {
    std::string key = WaitKeyOrReserved(program);
    if (!key.empty()) return key;
  }
}

void DiscardPendingKeys(Program& program) {
  while (!PollKey(program).empty()) {
  }
}

std::string ReadWholeLine(Program& program) {
  Screen& screen = program.screen;
  const int row = screen.CursorRow();
  const int start_column = screen.CursorColumn();
  const std::size_t longest = start_column < kScreenColumns ? kScreenColumns - start_column : 0;
  std::string line;
  for (;;) {
    const std::string key = WaitKey(program);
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
      Beep(program);
      continue;
    }
    const auto code = static_cast<unsigned char>(key[0]);
    screen.Put(row, screen.CursorColumn(),
               Cell{code == 9 || code == 10 ? static_cast<std::uint8_t>(' ') : code,
                    screen.CurrentAttribute()});
    line += key[0];
    screen.SetCursor(row, start_column + static_cast<int>(line.size()));
  }
  EndLine(program);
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

std::string ReadLine(Program& program, std::string_view prompt) {
  if (!prompt.empty()) PrintText(program, prompt);
  PrintText(program, "? ");
  return LineField(ReadWholeLine(program));
}

}  // namespace volandra
