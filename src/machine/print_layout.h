#pragma once
// Lays CP437 text out as the printer takes it, in UTF-8: lines ended by CR LF, tabs to a column,
// form feeds, and on a printer an 80-column line. Exam files use the same layout without the
// line width.

#include <string>
#include <string_view>

namespace volandra {

inline constexpr int kPrinterWidth = 80;

class PrintLayout {
 public:
  // A width of 0: lines of any length.
  explicit PrintLayout(int width) : width_(width) {}

  // One piece of text. On a line of limited width, a piece that does not fit in the rest of the
  // line but would fit on an empty one starts a new line, and output goes on on a new line after
  // the last column. Control codes are written as their glyphs, so that no text can drive the
  // device.
  void Text(std::string_view cp437);
  // Blanks up to the column, after a line end first when the position is already past it.
  void TabTo(int column);
  void EndLine();
  // Character 12 and a line end.
  void FormFeed();

  // Bytes laid out before, from this column, by a layout of the same width: they end at `column`.
  void LaidOut(std::string_view utf8, int column) {
    output_ += utf8;
    column_ = column;
  }

  int Column() const { return column_; }
  // The bytes laid out since the last call.
  std::string TakeOutput();
  // The same, kept where it lies until Clear(), so that the room is used again.
  std::string_view Output() const { return output_; }
  void Clear() { output_.clear(); }

 private:
  int width_;
  int column_ = 1;
  std::string output_;
};

}  // namespace volandra
