// The built program in a real pseudo-terminal, from the title screen to the end.

#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace volandra {
namespace {

TEST(ProgramInTerminalTest, EnterShowsTheMenuAndZeroEndsWithTheFinalLine) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session;
  session.Start(std::string(VOLANDRA_BINARY) + " --sound=none --seed 1");
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue")) << session.Capture();
  EXPECT_NE(session.Capture().find("-=**    V O L A N D R A  **=-"), std::string::npos);
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Enter your choice")) << session.Capture();
  const std::string menu = session.Capture();
  for (const char* text : {
           "             V O L A N D R A",
           "      QUIZ MENU:",
           "    1. State Name             5. Statehood Date/Rank",
           "    2. State Capital          6. State Nickname(s)",
           "    3. Geographic Region      7. Pot Luck",
           "    4. Population/Area Rank   8. Review All Summaries",
           "                 0. Quit Program",
           "    <D>irections         <S>earch         <T>est",
           "              Enter your choice (0 to 8, <D>, <S>, or <T>) -->",
           "    [/] or [ESC] to Exit or Return to the Menu.",
       }) {
    EXPECT_NE(menu.find(text), std::string::npos) << text << "\n" << menu;
  }
  session.SendKeys("0");
  ASSERT_TRUE(session.WaitFor("Are you sure you want to stop? (Y/N) [Y]?")) << session.Capture();
  session.SendKeys("Enter");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_NE(session.Capture().find("END OF THE STATE REVIEW/QUIZ"), std::string::npos)
      << session.Capture();
}

// tmux repeats only plain ASCII, whatever rep the terminal type offers: the quiz's rules of
// line and block glyphs must look as they do under tmux's own type, which has no rep.
TEST(ProgramInTerminalTest, ScreensInsideTmuxAreTheSameUnderXtermAndTmuxTerminalTypes) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession xterm;
  TmuxSession tmux;
  xterm.Start(std::string("TERM=xterm-256color ") + VOLANDRA_BINARY + " --sound=none --seed 1");
  tmux.Start(std::string("TERM=tmux-256color ") + VOLANDRA_BINARY + " --sound=none --seed 1");
  const struct {
    const char* keys;
    const char* shown;
  } steps[] = {{"", "Press the <ENTER> Key to Continue"},
               {"Enter", "Enter your choice"},
               {"1", "Type in the Name of the State you select."},
               {"Enter", "Type in your Answer:"}};
  for (const auto& step : steps) {
    for (TmuxSession* session : {&xterm, &tmux}) {
      if (*step.keys != '\0') session->SendKeys(step.keys);
      ASSERT_TRUE(session->WaitFor(step.shown)) << session->Capture();
    }
    // The same screen once both have drawn it all.
    EXPECT_TRUE(WaitUntil([&] { return xterm.Capture() == tmux.Capture(); }))
        << step.shown << "\nxterm-256color:\n"
        << xterm.Capture() << "\ntmux-256color:\n"
        << tmux.Capture();
  }
}

}  // namespace
}  // namespace volandra
