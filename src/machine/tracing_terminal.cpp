/*
 * Passes each call on to another terminal and writes to a trace what was shown and which keys came
 * back. Present compares the screen with last_, the one presented before, and records only rows
 * that differ, the cursor and the text ScreenText gives for the change. Each record starts with
 * the clock's time of day.
 */
#include "machine/tracing_terminal.h"

#include <cmath>
#include <cstdio>

#include "machine/braille.h"
#include "machine/cp437.h"
#include "machine/screen_text.h"

namespace volandra {
namespace {

// Rounds once to whole milliseconds and splits that, so no part can round up to 60: 3725.5 gives
// 01:02:05.500.
std::string TimeOfDay(double seconds) {
  const long milliseconds = std::lround(seconds * 1000.0);
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%03ld", milliseconds / 3'600'000 % 24,
                milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
  return text;
}

// Expects a key that is not empty. F1 reads "0 59", Enter "13", a letter stands in quotes, and a
// blank reads "32".
std::string KeyText(const std::string& key) {
  if (key.size() == 2 && key[0] == '\0') {
    return "0 " + std::to_string(static_cast<unsigned char>(key[1]));
  }
  const auto code = static_cast<unsigned char>(key[0]);
  if (code > ' ' && code < 127) return std::string("'") + key + "'";
  return std::to_string(code);
}

// A row as UTF-8, trailing blanks cut: CP437 glyphs, and the map's braille patterns as they are.
std::string RowText(const Screen& screen, int row) {
  std::string text;
  // The length in bytes up to the last cell that is not blank. Columns would not do, as one glyph
  // may take several bytes.
  std::size_t kept = 0;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const std::uint16_t code = screen.At(row, column).code;
    text += IsBraille(code) ? BrailleUtf8(static_cast<std::uint8_t>(code - kBrailleBase))
                            : Cp437ToUtf8(std::string(1, static_cast<char>(code)));
    if (code != ' ') kept = text.size();
  }
  text.resize(kept);
  return text;
}

const char* WaitName(Presenting presenting) {
  switch (presenting) {
    case Presenting::kKeyWait:
      return "key wait";
    case Presenting::kLineEntry:
      return "line entry";
    case Presenting::kPause:
      return "pause";
  }
  return "";
}

bool RowChanged(const Screen& before, const Screen& after, int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    if (!(before.At(row, column) == after.At(row, column))) return true;
  }
  return false;
}

}  // namespace

void TracingTerminal::Present(const Screen& screen, Presenting presenting) {
  terminal_.Present(screen, presenting);
  std::string rows;
  for (int row = 1; row <= kScreenRows; ++row) {
    // Before the first screen there is nothing to compare with, so every row is written.
    if (presented_ && !RowChanged(last_, screen, row)) continue;
    char number[8];
    std::snprintf(number, sizeof number, "%2d |", row);
    rows += number + RowText(screen, row) + "|\n";
  }
  const bool cursor_moved = !presented_ || screen.CursorRow() != last_.CursorRow() ||
                            screen.CursorColumn() != last_.CursorColumn();
  // A call that changes neither cells nor cursor leaves no record, even if `presenting` differs.
  if (!rows.empty() || cursor_moved) {
    std::string read;
    for (const std::string& line : ScreenText(presented_ ? last_ : Screen(), screen, presenting)) {
      read += "read: " + Cp437ToUtf8(line) + "\n";
    }
    Write(TimeOfDay(clock_.SecondsSinceMidnight()) + " screen " +
          std::to_string(screen.CursorRow()) + "," + std::to_string(screen.CursorColumn()) + " " +
          WaitName(presenting) + "\n" + rows + read);
  }
  last_ = screen;
  presented_ = true;
}

std::string TracingTerminal::ReadKey(int timeout_ms) {
  std::string key = terminal_.ReadKey(timeout_ms);
  // A wait that timed out is not recorded.
  if (!key.empty()) {
    Write(TimeOfDay(clock_.SecondsSinceMidnight()) + " key " + KeyText(key) + "\n");
  }
  return key;
}

void TracingTerminal::Write(const std::string& record) {
  trace_ << record;
  // Flushed after each record, so the trace does not lag behind if the program ends abruptly.
  trace_.flush();
}

}  // namespace volandra
