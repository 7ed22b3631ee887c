/*
 * Checks the function keys that a read handles itself instead of returning. F10 only sets a
 * pending flag, which a later ReadChoiceKey uses up if it was given an action. F1 to F4 switch
 * music and colour, but only once option_keys_live is set.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "support/harness.h"

namespace volandra {
namespace {

TEST(ReservedKeysTest, F10NeverReachesInputAndIsRememberedOnce) {
  Harness h;
  Console& p = h.console();
  h.Keys({keys::F(10), keys::F(10), "a"});
  std::string key;
  ASSERT_TRUE(h.Run([&](Console& console) { key = WaitKey(console); }));
  EXPECT_EQ(key, "a");
  EXPECT_TRUE(p.f10_pending);
}

TEST(ReservedKeysTest, F1ToF4AreOrdinaryUntilTheSectionHasOpened) {
  Harness h;
  Console& p = h.console();
  // With option_keys_live unset, F2 comes back like any key and the music stays on.
  h.Keys({keys::F(2)});
  std::string key;
  ASSERT_TRUE(h.Run([&](Console& console) { key = WaitKey(console); }));
  EXPECT_EQ(key, keys::F(2));
  EXPECT_TRUE(p.music_on);

  p.option_keys_live = true;
  // F2 and F4 switch music and colour off, and F1 and F3 switch them on again, all within one
  // line; none of them enters the text or ends the read.
  h.Keys({keys::F(2), keys::F(4), "x", keys::F(1), keys::F(3), "y", keys::kEnter});
  ASSERT_TRUE(h.Run([&](Console& console) { key = ReadLine(console, ""); }));
  EXPECT_EQ(key, "xy");
  EXPECT_TRUE(p.music_on);
  EXPECT_TRUE(p.colour_on);
  h.Keys({keys::F(2), keys::F(4), keys::F(5)});
  ASSERT_TRUE(h.Run([&](Console& console) { key = WaitKey(console); }));
  EXPECT_EQ(key, keys::F(5));
  EXPECT_FALSE(p.music_on);
  EXPECT_FALSE(p.colour_on);
}

TEST(ReservedKeysTest, PendingF10RunsTheReadsF10ActionOnly) {
  Harness h;
  Console& p = h.console();
  // A read without an action leaves the flag set for a later one.
  p.f10_pending = true;
  h.Keys({"k"});
  ChoiceKey read;
  ASSERT_TRUE(h.Run([&](Console& console) { read = ReadChoiceKey(console); }));
  EXPECT_EQ(read.key, "K");
  EXPECT_TRUE(p.f10_pending);

  MoveCursor(p, 20, 63);
  int actions = 0;
  // No key is scripted here, so the read can finish only through the action's "z".
  ASSERT_TRUE(h.Run([&](Console& console) {
    read = ReadChoiceKey(console, ChoiceEcho::kShown, [&] {
      ++actions;
      return std::string("z");
    });
  }));
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(p.f10_pending);
  // The action's key stands for the read, echoed where the read began.
  EXPECT_EQ(read.key, "Z");
  EXPECT_EQ(read.entry.row, 20);
  EXPECT_EQ(read.entry.column, 63);
  EXPECT_EQ(h.Row(20).substr(62, 2), "Z ");
}

}  // namespace
}  // namespace volandra
