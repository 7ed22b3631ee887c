#include "console/prompts.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/key_input.h"
#include "support/harness.h"

namespace volandra {
namespace {

using keys::kEnter;
using keys::kEscape;

TEST(PromptsTest, ClearPromptLinesEndsAtRow24Column80WithoutScrolling) {
  Harness h;
  Program& p = h.program();
  MoveCursor(p, 1, 1);
  PrintText(p, "top");
  ClearPromptLines(p, 240);
  EXPECT_EQ(h.Row(23), std::string(79, '\xF0') + " ");
  EXPECT_EQ(h.RowText(24), "");
  EXPECT_EQ(h.RowText(1), "top");
  EXPECT_EQ(CursorRow(p), 24);
  EXPECT_EQ(CursorColumn(p), 80);
}

TEST(PromptsTest, ReadChoiceKeyEchoesAndSetsTheLeaveFlag) {
  const struct {
    std::string key;
    int menu_choice;
    std::string last_key;
    bool leave;
    std::string echo;
  } cases[] = {
      {"q", 0, "Q", false, "Q"},
      {kEscape, 0, kEscape, true, ""},  // ESC echoes as an invisible arrow glyph
      {"/", 0, "/", true, "/"},
      {keys::kUp, 0, keys::kUp, false, std::string("\0H", 2)},
      {"q", 8, "Q", false, ""},
  };
  for (const auto& c : cases) {
    Harness h;
    Program& p = h.program();
    p.shell.MenuChoice = c.menu_choice;
    MoveCursor(p, 20, 63);
    h.Keys({c.key});
    ASSERT_TRUE(h.Run(ReadChoiceKey));
    EXPECT_EQ(p.shell.LastKey, c.last_key) << c.key;
    EXPECT_EQ(p.shell.LeaveRequested, c.leave) << c.key;
    if (c.key != kEscape) {
      EXPECT_EQ(h.Row(20).substr(62, c.echo.size() + 1), c.echo + " ");
    }
    EXPECT_EQ(h.RowText(24), "    [/] or [ESC] to Exit or Return to the Menu.");
    EXPECT_EQ(h.Row(23), std::string(79, '_') + " ");
    EXPECT_EQ(p.shell.EntryRow, 20);
    EXPECT_EQ(p.shell.EntryColumn, 63);
  }
}

TEST(PromptsTest, ShowEntryErrorBlinksOnRow24AndReturnsTheKey) {
  for (const bool colour : {true, false}) {
    Harness h;
    Program& p = h.program();
    p.shell.ColourOn = colour;
    p.shell.FailureFlag = true;
    p.shell.LastKey = "X";
    p.shell.EntryRow = 20;
    p.shell.EntryColumn = 63;
    MoveCursor(p, 20, 63);
    PrintText(p, "9");
    std::string result;
    std::string shown;
    Cell message_cell;
    h.Keys({"n"});
    ASSERT_TRUE(h.Run([&](Program& program) {
      result = ShowEntryError(program, "Try one of the single keys given in the list. ");
    }));
    EXPECT_EQ(result, "N");
    EXPECT_TRUE(p.shell.LastKey.empty());
    EXPECT_FALSE(p.shell.LeaveRequested);
    EXPECT_FALSE(p.shell.FailureFlag);
    // The message shows while the key is awaited; afterwards row 24 is blank again.
    const Screen& waiting = h.machine().terminal.LastPresented();
    EXPECT_EQ(waiting.RowCodes(24).substr(4, 60),
              "Try one of the single keys given in the list.  + [ENTER] .  ");
    EXPECT_EQ(waiting.At(24, 5).attribute, MakeAttribute(0, colour ? 4 : 7, true));
    EXPECT_EQ(waiting.RowCodes(23).substr(0, 79), std::string(79, '\xDF'));
    EXPECT_EQ(h.RowText(24), "");
    EXPECT_EQ(h.Row(23).substr(0, 79), std::string(79, '\xDF'));
    EXPECT_EQ(h.Row(20).substr(62, 4), "    ");
    EXPECT_EQ(p.screen.CurrentAttribute(), colour ? 0x17 : 0x07);
    const auto sounds = h.machine().sound.All();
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

TEST(PromptsTest, ShowEntryErrorLeavesOnSlashOrEscape) {
  for (const std::string& key : {std::string("/"), kEscape}) {
    Harness h;
    h.Keys({key});
    ASSERT_TRUE(h.Run([](Program& p) { ShowEntryError(p, "x"); }));
    EXPECT_TRUE(h.program().shell.LeaveRequested);
  }
}

TEST(PromptsTest, WaitForEnterIgnoresEveryOtherKey) {
  Harness h;
  Program& p = h.program();
  p.shell.LeaveRequested = true;
  h.Keys({" ", "/", kEscape, keys::kDown});
  EXPECT_FALSE(h.Run(WaitForEnter));  // still waiting when the script ran out
  const Screen& waiting = h.machine().terminal.LastPresented();
  EXPECT_EQ(waiting.RowCodes(24).substr(19, 33), "Press the <ENTER> Key to Continue");
  EXPECT_EQ(waiting.RowCodes(23).substr(0, 79), std::string(79, '\xF0'));
  EXPECT_EQ(p.shell.EntryRow, 24);
  EXPECT_EQ(p.shell.EntryColumn, 53);
  h.Keys({kEnter});
  ASSERT_TRUE(h.Run(WaitForEnter));
  EXPECT_FALSE(p.shell.LeaveRequested);
  EXPECT_EQ(h.RowText(24), "");
}

TEST(PromptsTest, IsYesOnlyForY) {
  Harness h;
  Program& p = h.program();
  for (const auto& [key, yes] : {std::pair<std::string, bool>{"Y", true},
                                 {"y", true},
                                 {"N", false},
                                 {"", false},
                                 {keys::kUp, false}}) {
    p.shell.LastKey = key;
    EXPECT_EQ(IsYes(p), yes) << key;
  }
}

TEST(ReadLineTest, FieldRules) {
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
  Program& p = h.program();
  MoveCursor(p, 10, 17);
  h.Type("  Ohx").Keys({keys::kBackspace}).Type("io, Texas").Keys({kEnter});
  std::string field;
  ASSERT_TRUE(h.Run([&](Program& program) { field = ReadLine(program, "Which"); }));
  EXPECT_EQ(field, "Ohio");
  EXPECT_EQ(h.RowText(10), std::string(16, ' ') + "Which?   Ohio, Texas");
  EXPECT_EQ(CursorRow(p), 11);
  EXPECT_EQ(CursorColumn(p), 1);
}

TEST(ReadLineTest, EscapeEndsTheLineAtOnceAndLongLinesStopAtColumn79) {
  Harness h;
  Program& p = h.program();
  MoveCursor(p, 5, 70);
  h.Type("abcdefghijklmn").Keys({kEnter});
  std::string line;
  ASSERT_TRUE(h.Run([&](Program& program) { line = ReadWholeLine(program); }));
  EXPECT_EQ(line, "abcdefghij");
  EXPECT_EQ(h.Row(5).substr(69), "abcdefghij ");
  h.Type("ab").Keys({kEscape, "c", kEnter});
  ASSERT_TRUE(h.Run([&](Program& program) { line = ReadWholeLine(program); }));
  EXPECT_EQ(line, "ab\x1b");
}

}  // namespace
}  // namespace volandra
