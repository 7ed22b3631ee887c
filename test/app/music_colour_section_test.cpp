/*
 * Drives the music and colour section as the main menu does: with F10 pending, the key read runs
 * the section, and the read's result tells which key closed it. Each test sets the console's flag,
 * scripts keys in a Harness, makes a single read and then checks the flags, the ChoiceKey or the
 * last screen.
 */
#include "app/music_colour_section.h"

#include <gtest/gtest.h>

#include "console/prompts.h"
#include "support/harness.h"

namespace volandra {
namespace {

// The main menu's read, with the section as its F10 action.
ChoiceKey ReadAtTheMenu(Console& console) {
  return ReadChoiceKey(console, ChoiceEcho::kShown, [&] { return MusicColourSection(console); });
}

TEST(MusicColourSectionTest, OpensFromTheMenuReadAndTurnsOnF1ToF4) {
  Harness h;
  Console& p = h.console();
  // With the flag set before the read, both scripted keys go to the section: F4 turns the colour
  // off and ESC closes it, then comes back as the read's own key with the cursor position of 20,
  // 63.
  p.f10_pending = true;
  MoveCursor(p, 20, 63);
  h.Keys({keys::F(4), keys::kEscape});
  ChoiceKey read;
  ASSERT_TRUE(h.Run([&](Console& console) { read = ReadAtTheMenu(console); }));
  EXPECT_FALSE(p.f10_pending);
  EXPECT_TRUE(p.option_keys_live);
  EXPECT_FALSE(p.colour_on);
  EXPECT_EQ(read.key, keys::kEscape);
  EXPECT_TRUE(read.leave);
  EXPECT_EQ(read.entry.row, 20);
  EXPECT_EQ(read.entry.column, 63);
}

TEST(MusicColourSectionTest, ShowsItsTextAndEchoesTheClosingKey) {
  Harness h;
  h.console().f10_pending = true;
  h.Keys({"z"});
  ChoiceKey read;
  ASSERT_TRUE(h.Run([&](Console& console) { read = ReadAtTheMenu(console); }));
  EXPECT_EQ(read.key, "Z");
  const Screen& shown = h.machine().terminal.LastPresented();
  auto row = [&](int r) { return TrimmedRow(shown, r); };
  EXPECT_EQ(row(1), "  This section will allow you to turn Music and Color on/off.");
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(row(3), "    F1 = Music on");
  EXPECT_EQ(row(6), "    F4 = Color off");
  EXPECT_EQ(row(24), "    [/] or [ESC] to Exit or Return to the Menu.");
}

TEST(MusicColourSectionTest, F10InsideTheSectionOpensItAgainLater) {
  Harness h;
  h.console().f10_pending = true;
  h.Keys({keys::F(10), "z"});
  ASSERT_TRUE(h.Run([&](Console& console) { ReadAtTheMenu(console); }));
  EXPECT_TRUE(h.console().f10_pending);
}

}  // namespace
}  // namespace volandra
