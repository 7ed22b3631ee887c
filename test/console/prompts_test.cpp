/*
 * Checks the prompts on rows 23 and 24 and the reading of single keys and typed lines. A test
 * scripts its keys, then Run carries out the read: it gives true when the read finishes and false
 * when the script runs out while a key is still awaited. LastPresented is the screen as shown at
 * the last wait, while Row and RowText give the screen as the call left it, so a message that is
 * wiped after its key can only be seen in the former.
 */
#include "console/prompts.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/key_input.h"
#include "support/harness.h"

namespace volandra {
namespace {

using keys::kEnter;
using keys::kEscape;

// Row 23 is filled to column 79 only and its last cell stays blank. "top" still being on row 1
// shows that nothing scrolled, although the cursor ends in the last column of row 24.
TEST(PromptsTest, ClearPromptLinesEndsAtRow24Column80WithoutScrolling) {
  Harness h;
  Console& p = h.console();
  MoveCursor(p, 1, 1);
  PrintText(p, "top");
  ClearPromptLines(p, 240);
  EXPECT_EQ(h.Row(23), std::string(79, '\xF0') + " ");
  EXPECT_EQ(h.RowText(24), "");
  EXPECT_EQ(h.RowText(1), "top");
  EXPECT_EQ(CursorRow(p), 24);
  EXPECT_EQ(CursorColumn(p), 80);
}

// Letters come back in upper case, and only "/" and ESC set leave. An arrow key is two codes, a
// zero and a letter, and is echoed as both, so its expected text needs an explicit length.
TEST(PromptsTest, ReadChoiceKeyEchoesAndReturnsTheKey) {
  const struct {
    std::string key;
    ChoiceEcho echo_mode;
    std::string read;
    bool leave;
    std::string echo;
  } cases[] = {
      {"q", ChoiceEcho::kShown, "Q", false, "Q"},
      {kEscape, ChoiceEcho::kShown, kEscape, true, ""},  // ESC echoes as an invisible arrow glyph
      {"/", ChoiceEcho::kShown, "/", true, "/"},
      {keys::kUp, ChoiceEcho::kShown, keys::kUp, false, std::string("\0H", 2)},
      {"q", ChoiceEcho::kHidden, "Q", false, ""},
  };
  for (const auto& c : cases) {
    Harness h;
    MoveCursor(h.console(), 20, 63);
    h.Keys({c.key});
    ChoiceKey read;
    ASSERT_TRUE(h.Run([&](Console& console) { read = ReadChoiceKey(console, c.echo_mode); }));
    EXPECT_EQ(read.key, c.read) << c.key;
    EXPECT_EQ(read.leave, c.leave) << c.key;
    if (c.key != kEscape) {
      // One cell more than the echo is compared, so a stray character after it, or any echo in the
      // hidden mode, would fail.
      EXPECT_EQ(h.Row(20).substr(62, c.echo.size() + 1), c.echo + " ");
    }
    EXPECT_EQ(h.RowText(24), "    [/] or [ESC] to Exit or Return to the Menu.");
    EXPECT_EQ(h.Row(23), std::string(79, '_') + " ");
    // The entry is where the read began, not where the echo left the cursor, so that a caller can
    // go back and wipe the answer.
    EXPECT_EQ(read.entry.row, 20);
    EXPECT_EQ(read.entry.column, 63);
  }
}

TEST(PromptsTest, ShowEntryErrorBlinksOnRow24AndReturnsTheKey) {
  for (const bool colour : {true, false}) {
    Harness h;
    Console& p = h.console();
    p.colour_on = colour;
    // The flag is set beforehand so that finding it cleared proves the call did it.
    p.failure_flag = true;
    MoveCursor(p, 20, 63);
    PrintText(p, "9");
    std::string result;
    h.Keys({"n"});
    ASSERT_TRUE(h.Run([&](Console& console) {
      result = ShowEntryError(console, "Try one of the single keys given in the list. ",
                              ScreenPosition{20, 63});
    }));
    EXPECT_EQ(result, "N");
    EXPECT_FALSE(p.failure_flag);
    // The message shows while the key is awaited; afterwards row 24 is blank again.
    const Screen& waiting = h.machine().terminal.LastPresented();
    EXPECT_EQ(waiting.RowCodes(24).substr(4, 60),
              "Try one of the single keys given in the list.  + [ENTER] .  ");
    // Without colour the message blinks on background 7 instead of 4.
    EXPECT_EQ(waiting.At(24, 5).attribute, MakeAttribute(0, colour ? 4 : 7, true));
    EXPECT_EQ(waiting.RowCodes(23).substr(0, 79), std::string(79, '\xDF'));
    EXPECT_EQ(h.RowText(24), "");
    EXPECT_EQ(h.Row(23).substr(0, 79), std::string(79, '\xDF'));
    EXPECT_EQ(h.Row(20).substr(62, 4), "    ");
    EXPECT_EQ(p.screen.CurrentAttribute(), colour ? 0x17 : 0x07);
    const auto sounds = h.machine().sound.All();
    // First the beep, then five tones that are checked by range and not by value: whole hundreds
    // from 100 to 500 Hz, lasting 1 to 5 ticks of 1/18.2 second. The 1e-9 allows for rounding.
    ASSERT_EQ(sounds.size(), 6u);
    EXPECT_EQ(sounds[0], (ToneEntry{800, 0.25, 0}));
    for (std::size_t i = 1; i < sounds.size(); ++i) {
      EXPECT_TRUE(sounds[i].frequency_hz >= 100 && sounds[i].frequency_hz <= 500);
      EXPECT_EQ(static_cast<int>(sounds[i].frequency_hz) % 100, 0);
      EXPECT_GE(sounds[i].sound_seconds, 1 / 18.2 - 1e-9);
      EXPECT_LE(sounds[i].sound_seconds, 5 / 18.2 + 1e-9);
    }
  }
}

TEST(PromptsTest, WaitForEnterIgnoresEveryOtherKey) {
  Harness h;
  h.Keys({" ", "/", kEscape, keys::kDown});
  EXPECT_FALSE(h.Run(WaitForEnter));  // still waiting when the script ran out
  const Screen& waiting = h.machine().terminal.LastPresented();
  EXPECT_EQ(waiting.RowCodes(24).substr(19, 33), "Press the <ENTER> Key to Continue");
  EXPECT_EQ(waiting.RowCodes(23).substr(0, 79), std::string(79, '\xF0'));
  EXPECT_EQ(waiting.CursorRow(), 24);
  // The 33 characters start in column 20, so the cursor waits in column 53, right behind them.
  EXPECT_EQ(waiting.CursorColumn(), 53);
  h.Keys({kEnter});
  ASSERT_TRUE(h.Run(WaitForEnter));
  EXPECT_EQ(h.RowText(24), "");
}

TEST(PromptsTest, IsYesOnlyForY) {
  // Only the first entry names its type; the other braces take theirs from it.
  for (const auto& [key, yes] : {std::pair<std::string, bool>{"Y", true},
                                 {"y", true},
                                 {"N", false},
                                 {"", false},
                                 {keys::kUp, false}}) {
    EXPECT_EQ(IsYes(key), yes) << key;
  }
}

TEST(ReadLineTest, FieldRules) {
  // Blanks, tabs and line feeds before the field are skipped. A plain field ends at the first
  // comma, while a quoted one keeps its commas and drops what follows the closing quote; without
  // that quote it runs to the end. Trailing blanks stay.
  const struct {
    const char* typed;
    const char* field;
  } cases[] = {
      {"  Ohio, Texas", "Ohio"},
      {"\"Ohio, Texas\" and more", "Ohio, Texas"},
      {"\"unclosed, quote", "unclosed, quote"},
      {"\t\n  tabbed", "tabbed"},
      {"trailing   ", "trailing   "},
      {"", ""},
      {",first empty", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LineField(c.typed), c.field) << c.typed;
}

TEST(ReadLineTest, EchoesEditsAndMovesToTheNextRow) {
  Harness h;
  Console& p = h.console();
  MoveCursor(p, 10, 17);
  // After the backspace the line is "  Ohio, Texas". The echo keeps all of it, behind the question
  // mark and blank added to the prompt, though only "Ohio" is returned.
  h.Type("  Ohx").Keys({keys::kBackspace}).Type("io, Texas").Keys({kEnter});
  std::string field;
  ASSERT_TRUE(h.Run([&](Console& console) { field = ReadLine(console, "Which"); }));
  EXPECT_EQ(field, "Ohio");
  EXPECT_EQ(h.RowText(10), std::string(16, ' ') + "Which?   Ohio, Texas");
  EXPECT_EQ(CursorRow(p), 11);
  EXPECT_EQ(CursorColumn(p), 1);
}

TEST(ReadLineTest, EscapeEndsTheLineAtOnceAndLongLinesStopAtColumn79) {
  Harness h;
  Console& p = h.console();
  MoveCursor(p, 5, 70);
  // From column 70 there is room for ten characters up to column 79; the last four are dropped and
  // column 80 stays blank.
  h.Type("abcdefghijklmn").Keys({kEnter});
  std::string line;
  ASSERT_TRUE(h.Run([&](Console& console) { line = ReadWholeLine(console); }));
  EXPECT_EQ(line, "abcdefghij");
  EXPECT_EQ(h.Row(5).substr(69), "abcdefghij ");
  // ESC ends the line without Enter and is kept as its last character; the c after it is not read.
  h.Type("ab").Keys({kEscape, "c", kEnter});
  ASSERT_TRUE(h.Run([&](Console& console) { line = ReadWholeLine(console); }));
  EXPECT_EQ(line, "ab\x1b");
}

TEST(ReadLineTest, EditingKeysEditTheLineAsInAnyTextField) {
  using keys::kBackspace, keys::kEnd, keys::kHome, keys::kLeft, keys::kRight, keys::kUp;
  const std::string kDelete = ExtendedKey(kScanDelete);
  const std::string kInsert = ExtendedKey(kScanInsert);
  // Typing inserts until Insert switches to overwriting, and a second Insert switches back. In the
  // "XaYb" case Right at the end and the third Left do nothing, X goes in front, Up is ignored,
  // and Right steps over a before Y.
  const struct {
    std::vector<std::string> keys;
    const char* line;
  } cases[] = {
      {{"a", "b", "c", kLeft, kLeft, "X"}, "aXbc"},
      {{"a", "b", "c", kHome, "X"}, "Xabc"},
      {{"a", "b", "c", kHome, kEnd, "X"}, "abcX"},
      {{"a", "b", "c", kLeft, kBackspace}, "ac"},
      {{"a", "b", "c", kHome, kBackspace, kDelete}, "bc"},
      {{"a", "b", "c", kLeft, kDelete, kDelete}, "ab"},
      {{"a", "b", "c", kHome, kInsert, "X", "Y"}, "XYc"},
      {{"a", "b", "c", kHome, kInsert, kInsert, "X"}, "Xabc"},
      {{"a", "b", kLeft, kInsert, "X", "Y", "Z"}, "aXYZ"},
      {{"a", "b", kRight, kLeft, kLeft, kLeft, "X", kUp, kRight, "Y"}, "XaYb"},
      // At column 70 the line holds ten characters; the eleventh beeps, even in the middle.
      {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", kHome, "X", kDelete, "X", "Y"},
       "X123456789"},
      {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", kHome, kInsert, "X", kEnd, "Y"},
       "X123456789"},
  };
  for (const auto& c : cases) {
    Harness h;
    MoveCursor(h.console(), 5, 70);
    for (const std::string& key : c.keys) h.Keys({key});
    h.Keys({kEnter});
    std::string line;
    ASSERT_TRUE(h.Run([&](Console& console) { line = ReadWholeLine(console); }));
    EXPECT_EQ(line, c.line);
    // Columns 70 to 80 are eleven cells, so the blanks after the line also prove that deleted
    // characters are wiped from the screen.
    EXPECT_EQ(h.Row(5).substr(69), std::string(c.line) + std::string(11 - line.size(), ' '))
        << c.line << ": the echo shows the line and never passes column 80";
  }
}

}  // namespace
}  // namespace volandra
