#include "terminal/cell_painter.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace volandra {
namespace {

std::string Expand(const std::string& capability, int first, int second = 0) {
  if (capability.empty()) return {};
  // The result is copied at once, because tiparm may reuse its buffer on the next call.
  const char* text = tiparm(capability.c_str(), first, second);
  return text == nullptr ? std::string() : std::string(text);
}

// The parameters of an SGR capability ("\E[...m"), which can then share one sequence with others.
std::optional<std::string> SgrParameters(std::string_view text) {
  if (text.starts_with("\x1B(B")) text.remove_prefix(3);  // many sgr0 also select ASCII, as is
  if (!text.starts_with("\x1B[") || !text.ends_with('m')) return std::nullopt;
  // Drops the two characters in front and the final m: "\E[1m" gives 1, and the bare "\E[m" gives
  // 0, which means the same and can stand in a joined list.
  text = text.substr(2, text.size() - 3);
  if (text.find_first_not_of("0123456789;:") != std::string_view::npos) return std::nullopt;
  return std::string(text.empty() ? "0" : text);
}

// Joins attribute strings, folding neighbouring SGR sequences into one.
class SgrBuilder {
 public:
  // Parameters are held back until something else must be written, so resets, bold and a colour
  // can leave as one "\E[0;1;31m". Any other string first flushes them, which keeps the order of
  // effects.
  void Add(const std::string& capability) {
    if (capability.empty()) return;
    if (const auto parameters = SgrParameters(capability)) {
      parameters_ += (parameters_.empty() ? "" : ";") + *parameters;
      return;
    }
    FlushParameters();
    out_ += capability;
  }
  std::string Take() {
    FlushParameters();
    return std::move(out_);
  }

 private:
  void FlushParameters() {
    if (parameters_.empty()) return;
    out_ += "\x1B[" + parameters_ + "m";
    parameters_.clear();
  }
  std::string parameters_;
  std::string out_;
};

}  // namespace

CellPainter::CellPainter(TerminalCapabilities caps, ColourDepth depth,
                         const std::array<std::string, 256>& glyphs, int width, int height,
                         const std::array<std::string, 256>& braille)
    : caps_(std::move(caps)), depth_(depth), columns_(width), rows_(height) {
  std::copy(glyphs.begin(), glyphs.end(), glyphs_.begin());
  std::copy(braille.begin(), braille.end(), glyphs_.begin() + 256);
  // Each code stands for the first code with the same glyph.
  std::map<std::string_view, std::uint16_t> first_code;
  // Slots 0 to 255 are the plain codes and the rest count up from kBrailleBase, so slot 300 is
  // kBrailleBase + 44. The map's keys are views into glyphs_, which must therefore be filled
  // before this loop.
  for (std::size_t slot = 0; slot < glyphs_.size(); ++slot) {
    const auto code = static_cast<std::uint16_t>(slot < 256 ? slot : kBrailleBase + slot - 256);
    // emplace leaves an existing entry alone, so the lowest slot with a glyph gives the code for
    // all later ones, and cells that look alike compare as equal.
    canonical_[slot] = first_code.emplace(glyphs_[slot], code).first->second;
  }
}

// Without known_ the next Paint clears the terminal, without a known pen the next style starts
// with a reset, and without a known cursor the next move is absolute.
void CellPainter::Forget(int width, int height) {
  columns_ = width;
  rows_ = height;
  known_ = false;
  pen_.known = false;
  cursor_known_ = false;
}

std::string CellPainter::Message(const std::vector<std::string>& text) {
  out_.clear();
  SetPen(CellStyle{});
  out_ += caps_.clear;
  cursor_known_ = true;
  cursor_row_ = cursor_column_ = 0;
  for (std::size_t i = 0; i < text.size() && static_cast<int>(i) < rows_; ++i) {
    MoveTo(static_cast<int>(i), 0);
    // One column is left free so that the cursor never reaches the right edge and waits to wrap.
    // Bytes are counted as columns here.
    const std::string line = text[i].substr(0, static_cast<std::size_t>(columns_ - 1));
    out_ += line;
    cursor_column_ += static_cast<int>(line.size());
  }
  // The text was not recorded in shown_, so the painter's memory no longer fits the terminal.
  Forget(columns_, rows_);
  return std::move(out_);
}

std::string CellPainter::Paint(const Screen& screen) {
  out_.clear();
  // Must come before the rows, which compare against what Clear has recorded.
  if (!known_) Clear(screen);
  for (int row = 0; row < kScreenRows; ++row) PaintRow(screen, row);
  // Screen counts rows and columns from 1, the painter from 0.
  MoveTo(screen.CursorRow() - 1, screen.CursorColumn() - 1);
  return std::move(out_);
}

bool CellPainter::Matches(const Shown& shown, std::uint16_t code, const CellStyle& style) const {
  if (shown.code != Canonical(code)) return false;
  // A blank shows only its background.
  if (IsBlank(code) && !style.reverse && !shown.style.reverse) {
    return shown.style.background == style.background;
  }
  return shown.style == style;
}

bool CellPainter::Changed(const Screen& screen, int row, int column) const {
  const Cell& cell = screen.At(row + 1, column + 1);
  return !Matches(shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)],
                  cell.code, StyleOf(cell.attribute, depth_));
}

// A blank keeps the pen's foreground and attributes and takes only its own background, since the
// rest cannot be seen. With a bold red pen on blue, a blank on blue then needs no sequence at all.
CellStyle CellPainter::Target(std::uint16_t code, const CellStyle& style) const {
  if (!IsBlank(code) || style.reverse) return style;
  CellStyle target;
  if (pen_.known && !pen_.style.reverse) target = pen_.style;
  target.background = style.background;
  return target;
}

std::string CellPainter::Sgr(const CellStyle& target) const {
  const CellStyle& from = pen_.style;
  if (pen_.known && from == target) return {};
  // Attributes go off, and colours back to the default, only by a reset.
  const bool reset = !pen_.known || (from.bold && !target.bold) || (from.blink && !target.blink) ||
                     (from.reverse && !target.reverse) ||
                     (from.foreground != -1 && target.foreground == -1) ||
                     (from.background != -1 && target.background == -1);
  // After a reset everything the target needs is sent again: going from bold green to plain green
  // gives the reset and then green once more.
  const CellStyle base = reset ? CellStyle{} : from;
  SgrBuilder sgr;
  if (reset) sgr.Add(caps_.sgr0);
  if (target.bold && !base.bold) sgr.Add(caps_.bold);
  if (target.blink && !base.blink) sgr.Add(caps_.blink);
  if (target.reverse && !base.reverse) sgr.Add(caps_.rev);
  // -1 is the default colour and must not reach Expand; the reset above has already brought it
  // back.
  if (target.foreground != base.foreground) sgr.Add(Expand(caps_.setaf, target.foreground));
  if (target.background != base.background) sgr.Add(Expand(caps_.setab, target.background));
  return sgr.Take();
}

void CellPainter::SetPen(const CellStyle& target) {
  out_ += Sgr(target);
  pen_ = Pen{target, true};
}

// Gathers the ways to reach the place and returns the shortest. The absolute move comes first and
// only a strictly shorter one replaces it, or any one when the terminal has no such move.
std::string CellPainter::Move(int row, int column) const {
  if (cursor_known_ && row == cursor_row_ && column == cursor_column_) return {};
  std::string best = Expand(caps_.cup, row, column);
  auto consider = [&best](std::string candidate) {
    if (best.empty() || candidate.size() < best.size()) best = std::move(candidate);
  };
  // Home is absolute, so unlike the moves below it can be used while the cursor's place is
  // unknown.
  if (row == 0 && column == 0 && !caps_.home.empty()) consider(caps_.home);
  if (!cursor_known_) return best;

  std::vector<std::string> vertical;
  if (row == cursor_row_) {
    // An empty string says that this direction needs no move, while an empty list says that it
    // cannot be done.
    vertical.emplace_back();
  } else {
    if (!caps_.vpa.empty()) vertical.push_back(Expand(caps_.vpa, row));
    const std::string& step = row > cursor_row_ ? caps_.cud : caps_.cuu;
    if (!step.empty()) vertical.push_back(Expand(step, std::abs(row - cursor_row_)));
  }
  std::vector<std::string> horizontal;
  if (column == cursor_column_) {
    horizontal.emplace_back();
  } else {
    if (!caps_.hpa.empty()) horizontal.push_back(Expand(caps_.hpa, column));
    const int distance = std::abs(column - cursor_column_);
    if (column > cursor_column_ && !caps_.cuf.empty()) {
      horizontal.push_back(Expand(caps_.cuf, distance));
    }
    if (column < cursor_column_) {
      if (!caps_.cub.empty()) horizontal.push_back(Expand(caps_.cub, distance));
      if (!caps_.cub1.empty() && distance <= 4) {
        std::string steps;
        for (int i = 0; i < distance; ++i) steps += caps_.cub1;
        horizontal.push_back(steps);
      }
    }
    if (!caps_.cr.empty() && column == 0) horizontal.push_back(caps_.cr);
    if (!caps_.cr.empty() && column > 0 && !caps_.cuf.empty()) {
      // Going back to column 0 and then right can be shorter than a long step left.
      horizontal.push_back(caps_.cr + Expand(caps_.cuf, column));
    }
  }
  // Each vertical move is tried with each horizontal one. With ANSI sequences, from row 5, column
  // 40 to row 6, column 0, the absolute "\E[7;1H" takes 6 bytes and a row move with a carriage
  // return 5.
  for (const std::string& down : vertical) {
    for (const std::string& across : horizontal) consider(down + across);
  }
  return best;
}

void CellPainter::MoveTo(int row, int column) {
  out_ += Move(row, column);
  cursor_known_ = true;
  cursor_row_ = row;
  cursor_column_ = column;
}

bool CellPainter::Repeats(std::uint16_t code) const {
  // Only a plain ASCII glyph is repeated: tmux and others repeat nothing else, whatever the
  // terminal type says.
  const std::string& glyph = Glyph(code);
  return !caps_.rep.empty() && glyph.size() == 1 && glyph[0] >= ' ' && glyph[0] <= '~';
}

// Gives the part of the repeat sequence that follows the character, using X as a sample. A count
// of 5 may give "\E[4b". If the sequence does not start with the character itself, the result is
// empty and Write spells the run out.
std::string CellPainter::RepeatTail(int count) const {
  const std::string text = Expand(caps_.rep, 'X', count);
  return text.starts_with('X') ? text.substr(1) : std::string();
}

void CellPainter::Clear(const Screen& screen) {
  // Cleared in the most used background where erases fill with it and the terminal is the
  // screen's size (a larger one keeps its default colours outside the screen).
  std::map<int, int> backgrounds;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      ++backgrounds[StyleOf(screen.At(row, column).attribute, depth_).background];
    }
  }
  CellStyle style;
  if (caps_.back_colour_erase && columns_ == kScreenColumns && rows_ == kScreenRows) {
    // On a tie max_element takes the first entry, which in this map is the lowest background
    // number.
    style.background =
        std::max_element(backgrounds.begin(), backgrounds.end(), [](auto& a, auto& b) {
          return a.second < b.second;
        })->first;
  }
  SetPen(Target(' ', style));
  out_ += caps_.clear;
  // The record takes the pen's style as it really is, including a foreground that the blanks do
  // not show.
  for (auto& row : shown_) row.fill(Shown{Canonical(' '), pen_.style});
  known_ = true;
  cursor_known_ = true;
  cursor_row_ = cursor_column_ = 0;
}

bool CellPainter::ErasesBetterThanWrites(const Screen& screen, int row, int column) const {
  if (caps_.el.empty()) return false;
  std::size_t written = 0;
  std::size_t lost = caps_.el.size();
  for (int c = column; c < kScreenColumns && lost < kScreenColumns; ++c) {
    const Cell& cell = screen.At(row + 1, c + 1);
    const bool changed = Changed(screen, row, c);
    if (IsDefaultBlank(cell.code, StyleOf(cell.attribute, depth_))) {
      written += changed ? Glyph(cell.code).size() : 0;
    } else if (!changed) {
      lost += Glyph(cell.code).size();
    }
  }
  return lost < written;
}

void CellPainter::EraseRowEnd(const Screen& screen, int row, int column) {
  const Cell& cell = screen.At(row + 1, column + 1);
  MoveTo(row, column);
  SetPen(Target(cell.code, StyleOf(cell.attribute, depth_)));
  out_ += caps_.el;
  for (int c = column; c < kScreenColumns; ++c) {
    shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] =
        Shown{Canonical(' '), pen_.style};
  }
}

int CellPainter::LastChanged(const Screen& screen, int row) const {
  int last_changed = -1;
  for (int column = 0; column < kScreenColumns; ++column) {
    if (Changed(screen, row, column)) last_changed = column;
  }
  return last_changed;
}

void CellPainter::PaintRow(const Screen& screen, int row) {
  int last_changed = LastChanged(screen, row);
  const bool erases_row_end =
      caps_.back_colour_erase && !caps_.el.empty() && columns_ == kScreenColumns;
  for (int column = 0; column <= last_changed;) {
    if (!Changed(screen, row, column)) {
      ++column;
      continue;
    }
    const Cell& cell = screen.At(row + 1, column + 1);
    const CellStyle style = StyleOf(cell.attribute, depth_);

    // Blanks in the terminal's default background are cleared by an erase to the row's end
    // whether or not the terminal has bce (erases fill with the default background then, and the
    // pen has it), when that is cheaper than writing them: the visible cells after them that the
    // erase takes away are written again. Beyond the screen a larger terminal is blank anyway.
    if (IsDefaultBlank(cell.code, style) && ErasesBetterThanWrites(screen, row, column)) {
      EraseRowEnd(screen, row, column);
      last_changed = LastChanged(screen, row);
      continue;
    }

    // The rest of the row blank in one other background: an erase where erases fill with it,
    // when cheaper than the cells.
    if (erases_row_end && IsBlank(cell.code) && !style.reverse) {
      int changed = 0;
      bool all_blank = true;
      for (int c = column; c < kScreenColumns && all_blank; ++c) {
        const Cell& rest = screen.At(row + 1, c + 1);
        const CellStyle rest_style = StyleOf(rest.attribute, depth_);
        all_blank =
            IsBlank(rest.code) && !rest_style.reverse && rest_style.background == style.background;
        changed += Changed(screen, row, c) ? 1 : 0;
      }
      if (all_blank && static_cast<int>(caps_.el.size()) < changed) {
        EraseRowEnd(screen, row, column);
        return;
      }
    }

    // Unchanged cells between the cursor and this one are written again when that is cheaper
    // than moving over them.
    if (cursor_known_ && cursor_row_ == row && cursor_column_ < column) {
      const std::string move = Move(row, column);
      std::size_t rewrite = 0;
      const Pen pen = pen_;
      for (int c = cursor_column_; c < column && rewrite <= move.size(); ++c) {
        const Cell& gap = screen.At(row + 1, c + 1);
        const CellStyle target = Target(gap.code, StyleOf(gap.attribute, depth_));
        rewrite += Sgr(target).size() + Glyph(gap.code).size();
        pen_ = Pen{target, true};
      }
      pen_ = pen;
      if (rewrite <= move.size()) {
        for (int c = cursor_column_; c < column; ++c) {
          const Cell& gap = screen.At(row + 1, c + 1);
          Write(gap.code, StyleOf(gap.attribute, depth_), 1);
        }
      }
    }
    MoveTo(row, column);

    // A run of the same glyph in the same look, up to the last change of the row; over cells that
    // are unchanged only where `rep` sends it, since written out they cost more than a move.
    const bool repeats = Repeats(cell.code);
    int run = 1;
    while (column + run <= last_changed) {
      const Cell& next = screen.At(row + 1, column + run + 1);
      const CellStyle next_style = StyleOf(next.attribute, depth_);
      if (Canonical(next.code) != Canonical(cell.code)) break;
      if (!repeats && !Changed(screen, row, column + run)) break;
      const bool same = IsBlank(cell.code) && !style.reverse && !next_style.reverse
                            ? next_style.background == style.background
                            : next_style == style;
      if (!same) break;
      ++run;
    }
    Write(cell.code, style, run);
    column += run;
  }
}

void CellPainter::Write(std::uint16_t code, const CellStyle& style, int count) {
  // The bottom right cell of a terminal that wraps at once would scroll it.
  const bool last_cell_scrolls = caps_.auto_margin && !caps_.wrap_glitch &&
                                 cursor_row_ == rows_ - 1 && cursor_column_ + count >= columns_;
  if (last_cell_scrolls) --count;
  if (count <= 0) return;
  SetPen(Target(code, style));
  const std::string& glyph = Glyph(code);
  const std::string tail = count > 1 && Repeats(code) ? RepeatTail(count) : std::string();
  if (!tail.empty() &&
      glyph.size() + tail.size() < glyph.size() * static_cast<std::size_t>(count)) {
    out_ += glyph + tail;
  } else {
    for (int i = 0; i < count; ++i) out_ += glyph;
  }
  for (int i = 0; i < count; ++i) {
    shown_[static_cast<std::size_t>(cursor_row_)][static_cast<std::size_t>(cursor_column_ + i)] =
        Shown{Canonical(code), pen_.style};
  }
  cursor_column_ += count;
  // At the right edge the cursor waits to wrap; where it then stands differs between terminals.
  if (cursor_column_ >= columns_) cursor_known_ = false;
}

}  // namespace volandra
