#include "web/web_terminal.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "machine/cp437.h"
#include "machine/screen_text.h"
#include "web/browser.h"

namespace volandra {
namespace {

// Longer than a frame at 60 Hz, so that the browser paints before the work after it.
constexpr int kPaintMs = 20;

// The page's key number as a key text; nothing for a character without a CP437 code.
std::optional<std::string> KeyText(int key) {
  if (key < 0) return ExtendedKey(-key);
  if (key < 128) return std::string(1, static_cast<char>(key));
  const std::optional<std::uint8_t> code = Cp437FromUnicode(static_cast<char32_t>(key));
  if (!code) return std::nullopt;
  return std::string(1, static_cast<char>(*code));
}

}  // namespace

WebTerminal::WebTerminal(bool monochrome) : monochrome_(monochrome) {
  std::array<std::uint32_t, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    glyphs[static_cast<std::size_t>(code)] = Cp437Glyph(static_cast<std::uint8_t>(code));
  }
  glyphs[255] = U' ';  // the no-break space, drawn as a plain blank as on the terminal
  volandra_set_glyphs(glyphs.data());
}

void WebTerminal::Present(const Screen& screen, Presenting presenting) {
  if (presented_ && screen == shown_) return;
  // Converted line by line: a line feed in CP437 text is a glyph.
  std::string lines;
  for (const std::string& line : ScreenText(shown_, screen, presenting)) {
    lines += Cp437ToUtf8(line) + '\n';
  }
  std::string rows;
  for (int row = 1; row <= kScreenRows; ++row) rows += Cp437ToUtf8(ReadableRow(screen, row)) + '\n';
  shown_ = screen;
  presented_ = true;
  std::array<std::uint16_t, kScreenRows * kScreenColumns * 2> cells{};
  std::size_t i = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.At(row, column);
      cells[i++] = cell.code;
      cells[i++] = cell.attribute;
    }
  }
  volandra_present(cells.data(), screen.CursorRow(), screen.CursorColumn());
  volandra_screen_text(lines.c_str(), rows.c_str(), static_cast<int>(presenting));
}

std::string WebTerminal::ReadKey(int timeout_ms) {
  const double deadline = emscripten_get_now() + timeout_ms;
  for (;;) {
    if (take_page_changes_) take_page_changes_();
    if (const int key = volandra_take_key(); key != 0) {
      RunAfterFirstPaint();
      if (std::optional<std::string> text = KeyText(key)) return *text;
      continue;
    }
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      const double left = deadline - emscripten_get_now();
      if (timeout_ms == 0 || left <= 0) return {};
      wait_ms = static_cast<int>(std::ceil(left));
    }
    if (after_first_paint_) {
      volandra_wait(wait_ms < 0 ? kPaintMs : std::min(wait_ms, kPaintMs));
      RunAfterFirstPaint();
      continue;
    }
    volandra_wait(wait_ms);
  }
}

void WebTerminal::RunAfterFirstPaint() {
  if (after_first_paint_) std::exchange(after_first_paint_, nullptr)();
}

}  // namespace volandra
