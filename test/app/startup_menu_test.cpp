/*
 * Runs the program from the title page through the main menu with scripted keys, then checks the
 * last screen and the state left behind. A run that uses up its input stops at the wait it has
 * reached and returns false, so a test can examine that page; a run in which the program ends
 * returns true. A leading Enter in a script leaves the title page. ExpectMenu compares the menu
 * with kMenuRows in either colour setting.
 */
#include "app/startup_menu.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/directions.h"
#include "support/harness.h"

namespace volandra {
namespace {

using keys::kEnter;
using keys::kEscape;

// The row number, as text for std::stoi, and the row's expected start, including the left border
// in column 10.
const char* const kMenuRows[][2] = {
    {"2", "         \xF8             V O L A N D R A"},
    {"4", "         \xF8      QUIZ MENU:"},
    {"6", "         \xF8    1. State Name             5. Statehood Date/Rank"},
    {"8", "         \xF8    2. State Capital          6. State Nickname(s)"},
    {"10", "         \xF8    3. Geographic Region      7. Pot Luck"},
    {"12", "         \xF8    4. Population/Area Rank   8. Review All Summaries"},
    {"14", "         \xF8                 0. Quit Program"},
    {"16", "         \xF8    <D>irections         <S>earch         <T>est"},
};

void ExpectMenu(const Screen& screen, bool colour) {
  auto row = [&](int r) { return TrimmedRow(screen, r); };
  for (const auto& [number, text] : kMenuRows) {
    const int r = std::stoi(number);
    // The text is padded with blanks to 64 columns, so anything left over from an earlier page
    // inside the frame fails the comparison. Column 65 then holds the right border, code 248, the
    // same as 0xF8.
    EXPECT_EQ(screen.RowCodes(r).substr(0, 64), std::string(text).append(64 - strlen(text), ' '))
        << "row " << r;
    EXPECT_EQ(screen.At(r, 65).code, 248) << "row " << r;
  }
  EXPECT_EQ(screen.RowCodes(1).substr(9, 56), std::string(56, '\xF8'));
  EXPECT_EQ(screen.RowCodes(18).substr(9, 56), std::string(56, '\xF8'));
  EXPECT_EQ(row(20).substr(0, 62),
            "              Enter your choice (0 to 8, <D>, <S>, or <T>) -->");
  EXPECT_EQ(screen.At(1, 10).attribute, colour ? MakeAttribute(4, 1, false) : 0x07);
  EXPECT_EQ(screen.At(6, 15).attribute, colour ? 0x17 : 0x07);
  EXPECT_EQ(row(24), "    [/] or [ESC] to Exit or Return to the Menu.");
}

TEST(StartupMenuTest, StartUpShowsTheTitleAndLoadsTheDataWhileTheTunePlays) {
  Harness h;
  // Nothing is typed, so the run stops at the title's pause; the tables checked below must
  // therefore be filled before the first key is taken.
  EXPECT_FALSE(h.Run(RunProgram));
  const Screen& title = h.machine().terminal.LastPresented();
  EXPECT_EQ(title.RowCodes(11).substr(14, 29), "-=**    V O L A N D R A  **=-");
  EXPECT_EQ(title.RowCodes(24).substr(19, 33), "Press the <ENTER> Key to Continue");
  EXPECT_EQ(title.At(1, 3).attribute, MakeAttribute(4, 1, false));  // outermost: blue
  EXPECT_EQ(title.At(2, 6).attribute, MakeAttribute(1, 4, false));  // then red
  EXPECT_EQ(title.At(11, 15).attribute, MakeAttribute(0, 7, false));
  Program& p = h.program();
  EXPECT_EQ(p.data.state_table[1].name, "Delaware");
  EXPECT_EQ(p.data.praise_words[10], "Correct");
  EXPECT_EQ(p.data.consolation_words[1], "Too Bad");
  EXPECT_TRUE(p.console.player.background);
  EXPECT_FALSE(h.machine().sound.All().empty());
}

TEST(StartupMenuTest, ScriptedSessionThroughTheMenu) {
  Harness h;
  Program& p = h.program();
  h.Keys({kEnter, "9"});
  EXPECT_FALSE(h.Run(RunProgram));
  const Screen& error_shown = h.machine().terminal.LastPresented();
  EXPECT_EQ(error_shown.RowCodes(24).substr(4, 58),
            "Try one of the single keys given in the list.  + [ENTER] .");
  // The menu stays as it was behind the message.
  for (const auto& [number, text] : kMenuRows) {
    EXPECT_EQ(error_shown.RowCodes(std::stoi(number)).substr(0, strlen(text)), text) << number;
  }
  EXPECT_EQ(p.state_limit, 50);

  Harness run;
  Program& q = run.program();
  // The 9 is refused, Enter clears the message, D opens the directions and 5 sets the limit, after
  // which the menu is drawn anew.
  run.Keys({kEnter, "9", kEnter}).Keys({"d"}).Line("5");
  EXPECT_FALSE(run.Run(RunProgram));
  EXPECT_EQ(q.state_limit, 5);
  ExpectMenu(run.machine().terminal.LastPresented(), true);
}

TEST(StartupMenuTest, ExitConfirmation) {
  Harness h;
  // 0, / and ESC each ask the question. N and n return to the menu, but the last answer, "no", is
  // not the single letter, so it ends the program.
  h.Keys({kEnter, "0"}).Line("N").Keys({"/"}).Line("n").Keys({kEscape}).Line("no");
  ASSERT_TRUE(h.Run(RunProgram));
  EXPECT_EQ(h.RowText(10), "              END OF THE STATE REVIEW/QUIZ");
  EXPECT_EQ(h.program().console.screen.CurrentAttribute(), 0x07);

  for (const char* entry : {"", "Y", "x"}) {
    Harness end;
    end.Keys({kEnter, "0"}).Line(entry);
    EXPECT_TRUE(end.Run(RunProgram)) << entry;
  }
}

TEST(StartupMenuTest, ZeroSlashAndEscapeAskAndNoBringsAFreshMenu) {
  for (const std::string& key : {std::string("0"), std::string("/"), kEscape}) {
    Harness asked;
    asked.Keys({kEnter, key});
    EXPECT_FALSE(asked.Run(RunProgram));
    EXPECT_EQ(asked.RowText(10), std::string(16, ' ') + "Are you sure you want to stop? (Y/N) [Y]?")
        << key;
    for (const char* no : {"n", "N"}) {
      Harness back;
      back.Keys({kEnter, key}).Line(no);
      EXPECT_FALSE(back.Run(RunProgram));
      ExpectMenu(back.machine().terminal.LastPresented(), true);
    }
  }
}

// An entry is rounded and read up to its first unusable character: 4.6 gives 5 and 12abc gives 12.
// Anything outside 1 to 50, such as 0, -3, 77 or the overflowing 1e999, falls back to 50, as do an
// empty reply and one without a number.
TEST(StartupMenuTest, DirectionsSetTheStateLimit) {
  const struct {
    const char* entry;
    int limit;
  } cases[] = {{"5", 5},    {"49", 49}, {"50", 50}, {"0", 50},     {"-3", 50},   {"77", 50},
               {"abc", 50}, {"", 50},   {"4.6", 5}, {"12abc", 12}, {"1e999", 50}};
  for (const auto& c : cases) {
    Harness h;
    h.program().state_limit = 50;
    h.Line(c.entry);
    ASSERT_TRUE(h.Run([](Program& p) { p.state_limit = ShowDirections(p.console); })) << c.entry;
    EXPECT_EQ(h.program().state_limit, c.limit) << c.entry;
  }
  Harness h;
  h.Line("7");
  ASSERT_TRUE(h.Run([](Program& p) {
    // Even with the cursor left in the middle of row 1, the directions must leave that row blank
    // and begin on row 2.
    p.console.screen.SetCursor(1, 15);
    ShowDirections(p.console);
  }));
  EXPECT_EQ(h.RowText(1), "");
  EXPECT_EQ(h.RowText(2), "   This program is designed to test you on North American States in");
  EXPECT_EQ(h.RowText(19), "you wish to review the first 5 States only; else all 50 will be used.");
  EXPECT_EQ(h.RowText(23), "Enter your number (1 - 50) [50 default] and press <ENTER>? 7");
}

TEST(StartupMenuTest, MusicAndColourSection) {
  // F4 in the section, then Enter: the menu comes back monochrome and no exit is asked for.
  Harness h;
  Program& p = h.program();
  h.Keys({kEnter, keys::F(10), keys::F(4), kEnter});
  EXPECT_FALSE(h.Run(RunProgram));
  EXPECT_FALSE(p.console.colour_on);
  ExpectMenu(h.machine().terminal.LastPresented(), false);

  // ESC closes the section without asking to stop.
  Harness esc;
  esc.Keys({kEnter, keys::F(10), kEscape});
  EXPECT_FALSE(esc.Run(RunProgram));
  ExpectMenu(esc.machine().terminal.LastPresented(), true);
}

TEST(StartupMenuTest, AMonochromeDisplayStartsWithoutColour) {
  Harness h;
  h.machine().terminal.SetMonochrome(true);
  h.Keys({kEnter});
  EXPECT_FALSE(h.Run(RunProgram));
  EXPECT_FALSE(h.program().console.colour_on);
  ExpectMenu(h.machine().terminal.LastPresented(), false);
}

// F3 or F4 at the menu's wait changes nothing there, but the chosen activity starts on a screen
// cleared in the normal colours of the new setting.
TEST(StartupMenuTest, AColourKeyAtTheMenuWaitShowsInTheNextActivity) {
  const struct {
    std::string in_section, at_menu;
    std::uint8_t normal;
  } cases[] = {{keys::F(3), keys::F(4), 0x07}, {keys::F(4), keys::F(3), 0x17}};
  for (const auto& c : cases) {
    Harness h;
    h.Keys({kEnter, keys::F(10), c.in_section, kEnter, c.at_menu, "d"});
    EXPECT_FALSE(h.Run(RunProgram));
    // Both cells are blank in the directions, so they show the attribute the screen was cleared
    // with. In the first case F3 turns colour on in the section and F4 turns it off at the menu,
    // which gives 0x07; the second case is the reverse and gives 0x17.
    EXPECT_EQ(h.At(2, 1).attribute, c.normal) << int{c.normal};
    EXPECT_EQ(h.At(25, 80).attribute, c.normal) << int{c.normal};
  }
}

TEST(StartupMenuTest, F1IsAMenuKeyOnlyBeforeTheSectionOpened) {
  Harness before;
  before.Keys({kEnter, keys::F(1)});
  EXPECT_FALSE(before.Run(RunProgram));
  EXPECT_EQ(before.machine().terminal.LastPresented().RowCodes(24).substr(4, 45),
            "Try one of the single keys given in the list.");

  Harness after;
  // The x closes the section, which leaves the option keys live, so F2 at the menu now turns the
  // music off instead of bringing up the error message.
  after.Keys({kEnter, keys::F(10), "x", keys::F(2)});
  EXPECT_FALSE(after.Run(RunProgram));
  EXPECT_FALSE(after.program().console.music_on);
  ExpectMenu(after.machine().terminal.LastPresented(), true);
}

TEST(StartupMenuTest, F10DuringTheStartUpPauseOpensTheSectionAtTheFirstMenuWait) {
  Harness h;
  // F10 at the title is just remembered; Enter ends the pause, and the menu's first read then
  // opens the section and clears the pending flag.
  h.Keys({keys::F(10), kEnter});
  EXPECT_FALSE(h.Run(RunProgram));
  EXPECT_TRUE(h.program().console.option_keys_live);
  EXPECT_FALSE(h.program().console.f10_pending);
  EXPECT_EQ(h.RowText(1), "  This section will allow you to turn Music and Color on/off.");
}

}  // namespace
}  // namespace volandra
