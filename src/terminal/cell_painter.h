#pragma once
// Turns the screen model into the bytes that bring the terminal up to date, from terminfo's
// strings: only the cells that differ from what the terminal shows; each attribute change as one
// SGR holding only what changes; blanks without a foreground change (it cannot be seen); runs of
// one glyph by `rep`; blanks up to the row's end by an erase where that is cheaper (in the
// default background with or without bce, writing again what the erase takes away); the cheapest
// cursor move. Pure (bytes out), so that the exact output is tested apart from any terminal.

#include <array>
#include <string>
#include <vector>

#include "terminal/terminal_capabilities.h"
#include "terminal/terminal_style.h"
#include "machine/screen.h"

namespace volandra {

class CellPainter {
 public:
  // `glyphs`: the bytes each CP437 code is shown as, one column wide; `braille`: the same for
  // each braille pattern (by its dots). `width`, `height`: the terminal's size, at least 80 x 25;
  // the screen is drawn at its top left.
  CellPainter(TerminalCapabilities caps, ColourDepth depth,
              const std::array<std::string, 256>& glyphs, int width, int height,
              const std::array<std::string, 256>& braille);

  // The bytes that make the terminal show `screen`, its cursor included.
  std::string Paint(const Screen& screen);
  // What the terminal shows is no longer known (it was resumed or resized): the next Paint
  // clears it first.
  void Forget(int width, int height);
  // Clears the terminal in its default colours and writes `text` from its top left; the next
  // Paint clears it again.
  std::string Message(const std::vector<std::string>& text);

 private:
  struct Shown {
    std::uint16_t code = 0;  // the lowest code of the same glyph
    CellStyle style;
  };
  struct Pen {
    CellStyle style;
    bool known = false;
  };

  // CP437 codes, then the braille patterns; any other code shows as a blank.
  static std::size_t Slot(std::uint16_t code) {
    if (IsBraille(code)) return 256 + (code - kBrailleBase);
    return code < 256 ? code : ' ';
  }
  const std::string& Glyph(std::uint16_t code) const { return glyphs_[Slot(code)]; }
  std::uint16_t Canonical(std::uint16_t code) const { return canonical_[Slot(code)]; }
  bool IsBlank(std::uint16_t code) const { return Glyph(code) == " "; }
  // A blank that shows the terminal's default background, which any erase fills with.
  bool IsDefaultBlank(std::uint16_t code, const CellStyle& style) const {
    return IsBlank(code) && !style.reverse && style.background == -1;
  }
  bool Matches(const Shown& shown, std::uint16_t code, const CellStyle& style) const;
  bool Changed(const Screen& screen, int row, int column) const;
  // The style a cell is written in from the current pen: a blank keeps the pen's foreground.
  CellStyle Target(std::uint16_t code, const CellStyle& style) const;
  std::string Sgr(const CellStyle& target) const;
  std::string Move(int row, int column) const;
  // Whether a run of the glyph can be sent by `rep`.
  bool Repeats(std::uint16_t code) const;
  std::string RepeatTail(int count) const;

  void Clear(const Screen& screen);
  void PaintRow(const Screen& screen, int row);
  int LastChanged(const Screen& screen, int row) const;
  // Whether erasing the row from `column` on sends fewer bytes than writing the blanks there.
  bool ErasesBetterThanWrites(const Screen& screen, int row, int column) const;
  void EraseRowEnd(const Screen& screen, int row, int column);
  void SetPen(const CellStyle& target);
  void MoveTo(int row, int column);
  // Writes `count` cells of the same glyph and style from the cursor on.
  void Write(std::uint16_t code, const CellStyle& style, int count);

  TerminalCapabilities caps_;
  ColourDepth depth_;
  std::array<std::string, 512> glyphs_;
  std::array<std::uint16_t, 512> canonical_{};
  int columns_;
  int rows_;

  std::string out_;
  bool known_ = false;  // whether shown_ is what the terminal holds
  std::array<std::array<Shown, kScreenColumns>, kScreenRows> shown_{};
  Pen pen_;
  bool cursor_known_ = false;
  int cursor_row_ = 0;
  int cursor_column_ = 0;
};

}  // namespace volandra
