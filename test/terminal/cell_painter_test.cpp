/*
 * Checks byte for byte what CellPainter sends to bring a terminal from one screen to the next.
 * ExpectSteps keeps one painter and one screen for a whole list of steps, so each expected string
 * rests on the cursor, colours and cells that the steps before it left; moving or removing a step
 * changes the strings after it. The capabilities come from terminfo, and the three terminal types
 * used differ in colours, in row moves and in what an erase leaves behind.
 */
#include "terminal/cell_painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/painter_glyphs.h"
#include "support/terminfo_entry.h"

namespace volandra {
namespace {

// A missing entry is reported by name and the painter is still built: a fatal ASSERT would need a
// function that returns void.
CellPainter PainterFor(const std::string& term, ColourDepth depth) {
  const TerminfoEntry entry = ReadTerminfo(term);
  EXPECT_TRUE(entry.found) << term;
  return CellPainter(entry.capabilities, depth, Utf8Glyphs(), kScreenColumns, kScreenRows,
                     BrailleGlyphs());
}

// Takes one cell per byte, so codes holds character codes of the emulated screen, not UTF-8.
void Put(Screen& screen, int row, int column, std::string_view codes, std::uint8_t attribute) {
  for (char c : codes) screen.Put(row, column++, Cell{static_cast<std::uint8_t>(c), attribute});
}

// Only ESC, carriage return and backspace are spelled out. Other bytes pass as they are, which is
// why expected strings hold a raw \x0F and UTF-8 glyphs.
std::string Visible(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    if (c == '\x1B') {
      text += "\\E";
    } else if (c == '\r') {
      text += "\\r";
    } else if (c == '\b') {
      text += "\\b";
    } else {
      text += c;
    }
  }
  return text;
}

constexpr std::uint8_t kNormal = MakeAttribute(7, 1, false);  // light grey on blue

Screen Blue() {
  Screen screen;
  screen.Fill(1, 1, kScreenRows, kScreenColumns, kNormal);
  return screen;
}

struct Step {
  const char* what;
  std::function<void(Screen&)> change;
  std::string bytes;  // what the terminal is sent, ESC shown as \E
};

// A mismatch does not stop the list; the trace names the terminal and the step it came from.
void ExpectSteps(const std::string& term, ColourDepth depth, const std::vector<Step>& steps) {
  CellPainter painter = PainterFor(term, depth);
  Screen screen = Blue();
  for (const Step& step : steps) {
    SCOPED_TRACE(term + ": " + step.what);
    step.change(screen);
    EXPECT_EQ(Visible(painter.Paint(screen)), step.bytes);
  }
}

// Follow the cursor from step to step: it rests at home until the third step sets it to row 5,
// column 13, and later strings end by returning there. In the rep step one underscore is written
// and 78 repeated, 79 in all. The ≡ step sends no colour because that step left the right one set.
TEST(CellPainterTest, ScreenChangesOnXterm256color) {
  ExpectSteps(
      "xterm-256color", ColourDepth::kExact,
      {
          {"first screen: one clear in its background", [](Screen&) {},
           "\\E[0;48;5;19m\\E[H\\E[2J"},
          {"one cell: its foreground only, and home again",
           [](Screen& s) { Put(s, 5, 10, "A", kNormal); }, "\\E[5;10H\\E[38;5;248mA\\E[H"},
          {"two cells behind it, where the cursor then stays",
           [](Screen& s) {
             // The A is already there, so only B and C are sent, in the foreground still set.
             // Writing C leaves the cursor at column 13, just where it is wanted, so no move
             // follows.
             Put(s, 5, 10, "ABC", kNormal);
             s.SetCursor(5, 13);
           },
           "\\E[5;11HBC"},
          {"backspaces, and unchanged cells written again where cheaper than a move",
           [](Screen& s) {
             // Three backspaces lead from column 13 to 10. After the a, rewriting B and C takes
             // two bytes to reach column 13, less than a move sequence; the d then leaves the
             // cursor at 14, one backspace too far.
             Put(s, 5, 10, "a", kNormal);
             Put(s, 5, 13, "d", kNormal);
           },
           "\\b\\b\\baBCd\\b"},
          {"a row of one ASCII glyph: rep",
           [](Screen& s) { Put(s, 6, 1, std::string(79, '_'), MakeAttribute(4, 1, false)); },
           "\\E[6d\\r\\E[38;5;124m_\\E[78b\\E[5;13H"},
          {"a row of a glyph beyond ASCII: written out, as not every terminal repeats it",
           [](Screen& s) { Put(s, 6, 1, std::string(5, '\xF0'), MakeAttribute(4, 1, false)); },
           "\\E[6d\\r≡≡≡≡≡\\E[5;13H"},
          {"two colours change in one SGR; the blank rest of the row is erased",
           [](Screen& s) {
             // The erase fills with the current background, so it must come after the colour
             // change. Blanks show no foreground, so their 7 instead of 14 costs nothing.
             Put(s, 7, 1, "Yes", MakeAttribute(14, 6, false));
             s.Fill(7, 4, 7, 80, MakeAttribute(7, 6, false));
           },
           "\\E[7d\\r\\E[38;5;227;48;5;130mYes\\E[K\\E[5;13H"},
          {"blink goes off only by a reset",
           [](Screen& s) {
             // The reset clears the colours along with blink, so both are sent again for No
             // although they are the same as for Blink.
             Put(s, 8, 1, "Blink", MakeAttribute(0, 4, true));
             Put(s, 8, 6, "No", MakeAttribute(0, 4, false));
           },
           "\\E[8d\\r\\E[5;38;5;16;48;5;124mBlink\\E[0;38;5;16;48;5;124mNo\\E[5;13H"},
          {"blanks change the background only", [](Screen& s) { s.Fill(6, 1, 8, 80, kNormal); },
           "\\E[6d\\r\\E[48;5;19m\\E[K\\E[7d\\E[K\\E[8d\\E[K\\E[5;13H"},
          {"braille cells as UTF-8, one glyph each",
           [](Screen& s) {
             // The foreground is sent again here because the blanks before changed only the
             // background and left the 16 of No in force.
             s.Put(9, 1, Cell{BrailleCode(0xFF), kNormal});
             s.Put(9, 2, Cell{BrailleCode(0x01), kNormal});
           },
           "\\E[9d\\r\\E[38;5;248m⣿⠁\\E[5;13H"},
          {"no change, no bytes", [](Screen&) {}, ""},
      });
}

TEST(CellPainterTest, ScreenChangesOnEightColoursWithoutRepOrBackgroundErase) {
  // The clear runs in default colours before blue is set, so it cannot supply the blue blanks: all
  // 80 columns of each row are written. Row 1 follows from home; each later row starts with its
  // own move.
  std::string first_screen = "\\E[m\x0F\\E[H\\E[J\\E[44m" + std::string(80, ' ');
  for (int row = 2; row <= kScreenRows; ++row) {
    first_screen += "\\E[" + std::to_string(row) + ";1H" + std::string(80, ' ');
  }
  first_screen += "\\E[H";
  ExpectSteps("screen", ColourDepth::kEight,
              {
                  {"first screen: every blank written, as erases leave the default colour",
                   [](Screen&) {}, first_screen},
                  {"yellow on brown shows bold light grey, not yellow on yellow",
                   [](Screen& s) { Put(s, 7, 1, "Yes", MakeAttribute(14, 6, false)); },
                   "\\E[7d\\E[1;37;43mYes\\E[H"},
                  {"a reset that does not fold into the SGR comes first",
                   [](Screen& s) { Put(s, 7, 1, "No", MakeAttribute(7, 1, false)); },
                   "\\E[7d\\E[m\x0F\\E[37;44mNo\\E[H"},
              });
}

// Without colours, light grey on blue looks like the terminal's default, so the first screen is a
// bare clear with no attribute set.
TEST(CellPainterTest, MonochromeShowsAttributesOnly) {
  ExpectSteps("vt100", ColourDepth::kNone,
              {
                  {"first screen", [](Screen&) {}, "\\E[m\x0F\\E[H\\E[J"},
                  {"dark on light is reverse, blinking blanks show as reverse blanks",
                   [](Screen& s) {
                     // Blink and reverse go on together. The blanks need reverse alone, so a reset
                     // comes between, and they are written out because reverse makes them visible,
                     // which an erase would not.
                     Put(s, 8, 1, "Go", MakeAttribute(0, 7, true));
                     Put(s, 8, 3, "  ", MakeAttribute(0, 7, false));
                   },
                   "\\E[7B\\E[5;7mGo\\E[m\x0F\\E[7m  \\E[H"},
              });
}

// Without background colour erase (vt100) an erase still fills with the default background:
// blanks there are erased, not written, and a run of blanks is not written over cells that need
// no change. (A session under vt100 was a third blanks.)
TEST(CellPainterTest, DefaultBlanksAreErasedWithoutBackgroundErase) {
  // Differs from the blue of the starting screen only in colour, which this depth does not show,
  // so an erase may run across cells of both kinds.
  constexpr std::uint8_t kPlain = MakeAttribute(7, 0, false);
  const std::string blanks(17, ' ');
  ExpectSteps("vt100", ColourDepth::kNone,
              {
                  {"first screen", [](Screen&) {}, "\\E[m\x0F\\E[H\\E[J"},
                  {"a line, two marks and a word to their right",
                   [](Screen& s) {
                     // On row 6, x leaves the cursor at column 11 and a move of 54 reaches y at
                     // 65. From 66 to 70 the gap is four blanks, no longer than the move \E[4C
                     // would be.
                     Put(s, 5, 10, "Guess The Capital", kPlain);
                     Put(s, 6, 10, "x", kPlain);
                     Put(s, 6, 65, "y", kPlain);
                     Put(s, 6, 70, "stays", kPlain);
                   },
                   "\\E[5;10HGuess The Capital\\E[6;10Hx\\E[54Cy    stays\\E[H"},
                  {"the line goes: an erase, not 17 blanks",
                   [&](Screen& s) { Put(s, 5, 10, blanks, kPlain); }, "\\E[5;10H\\E[K\\E[H"},
                  {"the marks go: two blanks, not the 56 between them",
                   [](Screen& s) {
                     // An erase from column 10 would take the word at column 70 with it, so each
                     // mark gets its own blank. Once the word goes as well, in the next step, the
                     // three bytes of an erase beat five blanks.
                     Put(s, 6, 10, " ", kPlain);
                     Put(s, 6, 65, " ", kPlain);
                   },
                   "\\E[6;10H \\E[54C \\E[H"},
                  {"the word goes too: one erase for the row's end",
                   [](Screen& s) { Put(s, 6, 70, "     ", kPlain); }, "\\E[6;70H\\E[K\\E[H"},
              });
}

}  // namespace
}  // namespace volandra
