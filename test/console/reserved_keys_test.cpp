#include <gtest/gtest.h>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "support/harness.h"

namespace volandra {
namespace {

TEST(ReservedKeysTest, F10NeverReachesInputAndIsRememberedOnce) {
  Harness h;
  Program& p = h.program();
  h.Keys({keys::F(10), keys::F(10), "a"});
  std::string key;
  ASSERT_TRUE(h.Run([&](Program& program) { key = WaitKey(program); }));
  EXPECT_EQ(key, "a");
  EXPECT_TRUE(p.shell.F10Pending);
}

TEST(ReservedKeysTest, F1ToF4AreOrdinaryUntilTheSectionHasOpened) {
  Harness h;
  Program& p = h.program();
  h.Keys({keys::F(2)});
  std::string key;
  ASSERT_TRUE(h.Run([&](Program& program) { key = WaitKey(program); }));
  EXPECT_EQ(key, keys::F(2));
  EXPECT_TRUE(p.shell.MusicOn);

  p.shell.SectionEverOpened = true;
  h.Keys({keys::F(2), keys::F(4), "x", keys::F(1), keys::F(3), "y", keys::kEnter});
  ASSERT_TRUE(h.Run([&](Program& program) { key = ReadLine(program, ""); }));
  EXPECT_EQ(key, "xy");
  EXPECT_TRUE(p.shell.MusicOn);
  EXPECT_TRUE(p.shell.ColourOn);
  h.Keys({keys::F(2), keys::F(4), keys::F(5)});
  ASSERT_TRUE(h.Run([&](Program& program) { key = WaitKey(program); }));
  EXPECT_EQ(key, keys::F(5));
  EXPECT_FALSE(p.shell.MusicOn);
  EXPECT_FALSE(p.shell.ColourOn);
}

TEST(ReservedKeysTest, PendingF10OpensTheSectionAtTheMenuWaitOnly) {
  Harness h;
  Program& p = h.program();
  p.shell.F10Pending = true;
  p.shell.MenuChoice = 3;  // not the main menu: F10 waits
  h.Keys({"k"});
  ASSERT_TRUE(h.Run(ReadChoiceKey));
  EXPECT_EQ(p.shell.LastKey, "K");
  EXPECT_TRUE(p.shell.F10Pending);

  p.shell.MenuChoice = 0;
  MoveCursor(p, 20, 63);
  h.Keys({keys::F(4), keys::kEscape});
  ASSERT_TRUE(h.Run(ReadChoiceKey));
  EXPECT_FALSE(p.shell.F10Pending);
  EXPECT_TRUE(p.shell.SectionEverOpened);
  EXPECT_TRUE(p.shell.MenuRedrawRequested);
  EXPECT_FALSE(p.shell.ColourOn);
  EXPECT_EQ(p.shell.LastKey, keys::kEscape);
  EXPECT_EQ(p.shell.EntryRow, 20);
  EXPECT_EQ(p.shell.EntryColumn, 63);
}

TEST(ReservedKeysTest, TheSectionShowsItsTextAndEchoesTheClosingKey) {
  Harness h;
  Program& p = h.program();
  p.shell.F10Pending = true;
  h.Keys({"z"});
  ASSERT_TRUE(h.Run(ReadChoiceKey));
  EXPECT_EQ(p.shell.LastKey, "Z");
  const Screen& shown = h.machine().terminal.LastPresented();
  auto row = [&](int r) { return TrimmedRow(shown, r); };
  EXPECT_EQ(row(1), "  This section will allow you to turn Music and Color on/off.");
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(row(3), "    F1 = Music on");
  EXPECT_EQ(row(6), "    F4 = Color off");
  EXPECT_EQ(row(24), "    [/] or [ESC] to Exit or Return to the Menu.");
}

TEST(ReservedKeysTest, F10InsideTheSectionOpensItAgainLater) {
  Harness h;
  Program& p = h.program();
  p.shell.F10Pending = true;
  h.Keys({keys::F(10), "z"});
  ASSERT_TRUE(h.Run(ReadChoiceKey));
  EXPECT_TRUE(p.shell.F10Pending);
}

}  // namespace
}  // namespace volandra
