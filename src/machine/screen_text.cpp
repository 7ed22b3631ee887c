/*
 * Turns each screen row into a line of words: glyph codes are copied out, decoration cells are
 * marked, the cells left over are gathered into words, and the words are joined with one or two
 * blanks. ScreenText then compares the glyphs of two screens and uses the cursor row to choose
 * which of those lines to return, and in what order. Whether a cell is decoration can depend on
 * the rows above and below, so a row is read together with its neighbours' codes. Screen positions
 * count from 1, while the arrays and words here count from 0.
 */
#include "machine/screen_text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace volandra {
namespace {

using Codes = std::array<std::uint16_t, kScreenColumns>;

// CP437 draws codes 0 and 255 as empty cells, so they part words just as a space does.
bool IsBlank(std::uint16_t code) {
  return code == ' ' || code == 0 || code == 0xFF;
}

// Letters and digits, the accented letters of CP437 among them.
bool IsWordGlyph(std::uint16_t code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
         (code >= 'a' && code <= 'z') || (code >= 128 && code <= 154) ||
         (code >= 160 && code <= 165) || code == 225;
}

bool IsLetter(std::uint16_t code) {
  return IsWordGlyph(code) && !(code >= '0' && code <= '9');
}

// Glyphs the screens draw and no text holds: the pictures of codes 1 to 31, guillemets, shades,
// box drawing and blocks, and the dots, bars and squares of frames.
bool IsNeverText(std::uint16_t code) {
  return (code >= 1 && code <= 31) || code == 127 || (code >= 174 && code <= 223) || code == 240 ||
         code == 244 || code == 245 || (code >= 247 && code <= 250) || code == 254;
}

bool IsOneOf(std::uint16_t code, std::string_view ascii) {
  // The range check comes before the cast: a wider code such as 0x282D would narrow to '-' and
  // match.
  return code > 0 && code < 128 && ascii.find(static_cast<char>(code)) != std::string_view::npos;
}

// ASCII marks that make rules and arrows ("-->", "**", "##").
bool IsOrnament(std::uint16_t code) {
  return IsOneOf(code, "-=<>_~*#+|");
}

// A row's glyph codes; the map's braille cells are blanks.
Codes RowCodes(const Screen& screen, int row) {
  Codes codes{};
  for (int column = 1; column <= kScreenColumns; ++column) {
    const std::uint16_t code = screen.At(row, column).code;
    // With braille gone the codes are CP437, which ReadableCodes can narrow to a char without
    // loss.
    codes[column - 1] = IsBraille(code) ? ' ' : code;
  }
  return codes;
}

// Marks the decoration among a row's cells, given the rows above and below (nothing at the
// screen's edges).
std::array<bool, kScreenColumns> Decoration(const Codes& codes, const Codes* above,
                                            const Codes* below) {
  // Two passes: the first marks runs of one glyph and glyphs that are never text, the second takes
  // each stretch between blanks and may mark more of it, relying on the first pass's marks.
  std::array<bool, kScreenColumns> decoration{};
  for (int i = 0; i < kScreenColumns;) {
    int end = i + 1;
    while (end < kScreenColumns && codes[end] == codes[i]) ++end;
    // Three equal glyphs make a rule, so "---" goes here while "--" is left to the second pass.
    // Letters, digits and dots are exempt, which keeps "1000" and "..." whole.
    const bool rule =
        end - i >= 3 && !IsBlank(codes[i]) && !IsWordGlyph(codes[i]) && codes[i] != '.';
    for (int j = i; j < end; ++j) decoration[j] = rule || IsNeverText(codes[j]);
    i = end;
  }
  for (int start = 0; start < kScreenColumns;) {
    if (IsBlank(codes[start])) {
      ++start;
      continue;
    }
    int end = start;
    bool has_word = false;
    bool has_decoration = false;
    bool all_ornaments = true;
    for (; end < kScreenColumns && !IsBlank(codes[end]); ++end) {
      has_word = has_word || IsWordGlyph(codes[end]);
      has_decoration = has_decoration || decoration[end];
      all_ornaments = all_ornaments && IsOrnament(codes[end]);
    }
    const std::uint16_t first = codes[start];
    bool whole = false;
    // One marked cell condemns a stretch without letters or digits: in "══>" the '>' goes along
    // with the bars. Without a marked cell it takes two or more ornaments, so "?!" stays.
    if (!has_word && (has_decoration || (all_ornaments && end - start >= 2))) {
      whole = true;  // "══>", "-->", "**"
    } else if (end - start == 1 && (first >= 128 || IsOrnament(first)) && !has_word) {
      // A frame's side has its like above or below it; a bar stands between fields.
      whole = first == '|' || (above != nullptr && (*above)[start] == first) ||
              (below != nullptr && (*below)[start] == first);
    }
    if (whole) {
      for (int j = start; j < end; ++j) decoration[j] = true;
    } else {
      // Arrows and marks glued before a word: "-=>C) Southern Pine", ">The State Tree",
      // "-->1" (a choice typed after the arrow of its prompt), but not the sign of "-5".
      int mark = start;
      while (mark < end && (decoration[mark] || IsOneOf(codes[mark], "-=>"))) ++mark;
      // When the marks fill the whole stretch there is no word to free, so a lone "-" that was not
      // taken above stays as text. A letter needs one mark before it, a digit two.
      if (mark > start && mark < end &&
          (IsLetter(codes[mark]) || (mark - start >= 2 && IsWordGlyph(codes[mark])))) {
        for (int j = start; j < mark; ++j) decoration[j] = true;
      }
    }
    start = end;
  }
  return decoration;
}

// Columns of the row, with end one past the last cell. Gaps must be measured from these and not
// from the text's length, since a joined word is shorter than the cells it spans.
struct Word {
  std::string text;
  int start;
  int end;
};

// Letters spaced out for show ("V O L A N D R A") read as the word they spell.
std::vector<Word> JoinSpacedLetters(const std::vector<Word>& words) {
  constexpr std::size_t kFewestLetters = 4;
  std::vector<Word> joined;
  for (std::size_t i = 0; i < words.size();) {
    std::size_t end = i;
    // Neighbours must be exactly one blank apart. In "N E W  Y O R K" the double blank ends the
    // first run at three letters, too few to join, and the second run becomes "YORK". The cast to
    // unsigned char keeps accented letters from turning negative and failing the letter test.
    while (end < words.size() && words[end].text.size() == 1 &&
           IsLetter(static_cast<unsigned char>(words[end].text[0])) &&
           (end == i || words[end].start == words[end - 1].end + 1)) {
      ++end;
    }
    if (end - i >= kFewestLetters) {
      Word word{"", words[i].start, words[end - 1].end};
      for (std::size_t j = i; j < end; ++j) word.text += words[j].text;
      joined.push_back(word);
      i = end;
    } else {
      joined.push_back(words[i]);
      ++i;
    }
  }
  return joined;
}

std::string ReadableCodes(const Codes& codes, const Codes* above, const Codes* below) {
  const std::array<bool, kScreenColumns> decoration = Decoration(codes, above, below);
  std::vector<Word> words;
  for (int i = 0; i < kScreenColumns; ++i) {
    if (IsBlank(codes[i]) || decoration[i]) continue;
    // A word goes on only if it ended at this very cell, so skipped decoration splits words as a
    // blank does: "A│B" gives two words.
    if (words.empty() || words.back().end != i) words.push_back({"", i, i});
    words.back().text += static_cast<char>(codes[i]);
    words.back().end = i + 1;
  }
  std::string text;
  const std::vector<Word> joined = JoinSpacedLetters(words);
  for (std::size_t i = 0; i < joined.size(); ++i) {
    // The gap counts dropped decoration too: "Oak │ Elm" has three cells between its words and
    // gets two blanks. Blanks before the first word are not kept.
    if (i > 0) text += joined[i].start - joined[i - 1].end > 1 ? "  " : " ";
    text += joined[i].text;
  }
  return text;
}

std::array<std::string, kScreenRows> ReadableRows(const Screen& screen) {
  std::array<Codes, kScreenRows> codes;
  for (int row = 1; row <= kScreenRows; ++row) codes[row - 1] = RowCodes(screen, row);
  std::array<std::string, kScreenRows> rows;
  for (int i = 0; i < kScreenRows; ++i) {
    rows[i] = ReadableCodes(codes[i], i > 0 ? &codes[i - 1] : nullptr,
                            i + 1 < kScreenRows ? &codes[i + 1] : nullptr);
  }
  return rows;
}

// Compares codes alone, so a change of colour or blinking does not make a row changed.
bool GlyphsChanged(const Screen& before, const Screen& after, int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    if (before.At(row, column).code != after.At(row, column).code) return true;
  }
  return false;
}

}  // namespace

std::string ReadableRow(const Screen& screen, int row) {
  const Codes codes = RowCodes(screen, row);
  const Codes above = row > 1 ? RowCodes(screen, row - 1) : Codes{};
  const Codes below = row < kScreenRows ? RowCodes(screen, row + 1) : Codes{};
  return ReadableCodes(codes, row > 1 ? &above : nullptr, row < kScreenRows ? &below : nullptr);
}

std::vector<std::string> ScreenText(const Screen& before, const Screen& after,
                                    Presenting presenting) {
  const std::array<std::string, kScreenRows> rows = ReadableRows(after);
  // Indexed by the 1-based row, leaving element 0 unused; rows is indexed from 0, hence the row -
  // 1 beside it.
  std::array<bool, kScreenRows + 1> changed{};
  int first_changed = 0;
  // Going upwards leaves the topmost changed row that has words. It stays 0 when only decoration
  // changed.
  for (int row = kScreenRows; row >= 1; --row) {
    changed[row] = GlyphsChanged(before, after, row);
    if (changed[row] && !rows[row - 1].empty()) first_changed = row;
  }
  std::vector<std::string> lines;
  if (presenting == Presenting::kPause) {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (changed[row] && !rows[row - 1].empty()) lines.push_back(rows[row - 1]);
    }
    return lines;
  }
  // A change in decoration alone counts here, and then the cursor's row is still returned if it
  // has words.
  bool any_change = false;
  for (int row = 1; row <= kScreenRows; ++row) any_change = any_change || changed[row];
  if (!any_change) return lines;
  const int cursor = after.CursorRow();
  for (int row = 1; row <= kScreenRows; ++row) {
    // With the cursor on row 12 and changes on rows 5, 9 and 15, rows 5 to 11 are read whether
    // changed or not, then row 15, and row 12 is added after the loop.
    const bool read = row < cursor ? first_changed != 0 && row >= first_changed : changed[row];
    if (row != cursor && read && !rows[row - 1].empty()) lines.push_back(rows[row - 1]);
  }
  if (!rows[cursor - 1].empty()) lines.push_back(rows[cursor - 1]);
  return lines;
}

}  // namespace volandra
