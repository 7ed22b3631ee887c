// The review's map in a real terminal: braille in a UTF-8 locale, ASCII without one.

#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.h"

namespace volandra {
namespace {

// Opens the map of state 2 from the review of all summaries.
void OpenMap(TmuxSession& session, const std::string& locale, const std::string& options = "") {
  // The locale is set for this one command only. `options` is joined on as it stands, so it must
  // begin with a space, as " --mono" does.
  session.Start("LC_ALL=" + locale + " " + VOLANDRA_BINARY + " --sound=none --seed 1" + options);
  // Each key is sent only once the screen it belongs to has shown; sent earlier, it could reach
  // the screen before.
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue")) << session.Capture();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Enter your choice")) << session.Capture();
  session.SendKeys("8");
  ASSERT_TRUE(session.WaitFor("Review of all Data:")) << session.Capture();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("STATE # 1 : Delaware")) << session.Capture();
  session.SendKeys("Down");
  ASSERT_TRUE(session.WaitFor("STATE # 2 : Pennsylvania")) << session.Capture();
  session.SendKeys("m");
  ASSERT_TRUE(session.WaitFor(" Pennsylvania\n")) << session.Capture();
}

TEST(MapInTerminalTest, BrailleMapNamesTheStateAndAKeyReturnsToItsSummary) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session;
  OpenMap(session, "C.UTF-8");
  const std::string map = session.Capture();
  EXPECT_NE(map.find("\u28FF"), std::string::npos) << map;  // a full braille cell
  for (const char* code : {"CO", "TX", "AK", "HI", "RI"}) {
    EXPECT_NE(map.find(code), std::string::npos) << code << "\n" << map;
  }
  // The summary's heading must be gone: the map takes its place on the screen.
  EXPECT_EQ(map.find("STATE #"), std::string::npos) << map;
  session.SendKeys("x");
  // State 2 again, not state 1: the review has kept its place.
  ASSERT_TRUE(session.WaitFor("STATE # 2 : Pennsylvania")) << session.Capture();
  const std::string summary = session.Capture();
  EXPECT_NE(summary.find("PRESS Up/Down Arrow or PgUp/PgDn"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("\u28FF"), std::string::npos) << summary;
}

TEST(MapInTerminalTest, WithoutAUtf8LocaleOrColourTheMapIsAsciiWithTheStateInReverseVideo) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session;
  OpenMap(session, "C", " --mono");
  const std::string map = session.Capture();
  EXPECT_NE(map.find("##"), std::string::npos) << map;
  EXPECT_NE(map.find("TX"), std::string::npos) << map;
  // Unsigned, since a plain char may be signed: the byte 0xE2 that starts a braille cell would
  // then be -30 and pass as below 0x80.
  for (const unsigned char byte : map) {
    ASSERT_LT(byte, 0x80) << map;
  }
  // With -e tmux keeps the escape sequences, among them ESC[7m for reverse video.
  const std::string styled = session.Tmux("capture-pane -p -e");
  EXPECT_NE(styled.find("\x1B[7m Pennsylvania "), std::string::npos) << styled;
  bool code_reversed = false;  // the state's postal code inside its reversed cells
  for (std::size_t at = styled.find("\x1B[7m"); at != std::string::npos && !code_reversed;
       at = styled.find("\x1B[7m", at + 1)) {
    // The text of a run starts after the four bytes of ESC[7m and stops at the next escape: with
    // `at` 10 and that escape at 16, two characters from 14. The title's run cannot match, as
    // "Pennsylvania" has no capital A.
    code_reversed =
        styled.substr(at + 4, styled.find('\x1B', at + 1) - at - 4).find("PA") != std::string::npos;
  }
  EXPECT_TRUE(code_reversed) << styled;
}

}  // namespace
}  // namespace volandra
