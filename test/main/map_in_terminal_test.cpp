// The review's map in a real terminal: braille in a UTF-8 locale, ASCII without one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/tmux_session.h"

namespace volandra {
namespace {

// Opens the map of state 2 from the review of all summaries.
void OpenMap(TmuxSession& session, const std::string& locale, const std::string& options = "") {
  // The options go straight after the seed, so a caller's text has to begin with a blank: "
  // --mono" gives "--seed 1 --mono", while "--mono" would run into the number.
  session.Start("LC_ALL=" + locale + " " + VOLANDRA_BINARY + " --sound=none --seed 1" + options);
  // Each key below waits for the screen that takes it. A key sent earlier could reach the previous
  // screen and move the walk off its path.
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
  // Two-letter codes from different corners of the drawing: large states, the smallest one, and
  // the two that do not border the others.
  for (const char* code : {"CO", "TX", "AK", "HI", "RI"}) {
    EXPECT_NE(map.find(code), std::string::npos) << code << "\n" << map;
  }
  // The map has to replace the summary, not be drawn over it, so the summary's heading must be
  // gone.
  EXPECT_EQ(map.find("STATE #"), std::string::npos) << map;
  session.SendKeys("x");
  // State 2 again and not state 1: the review keeps its place while the map is open.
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
  // The bytes are taken as unsigned char because a plain char may be signed: 0xE2, the first byte
  // of a braille cell in UTF-8, would then be -30 and pass as less than 0x80.
  for (const unsigned char byte : map) {
    ASSERT_LT(byte, 0x80) << map;
  }
  // -N: tmux drops a line's trailing blanks from a capture, reversed ones too, unless told not to;
  // the row's end after the name is erased, not written.
  const std::string styled = session.Tmux("capture-pane -p -e -N");
  // ESC[7m turns reverse video on. The blanks on both sides of the name belong to the pattern, so
  // they must be reversed as well.
  EXPECT_NE(styled.find("\x1B[7m Pennsylvania "), std::string::npos) << styled;
  bool code_reversed = false;  // the state's postal code inside its reversed cells
  // Looks at each reversed run in turn. The sequence is 4 bytes long, so with one at 10 and the
  // next escape at 20 the text is the 6 bytes from 14. After the last escape the length is huge
  // and substr stops at the end. The reversed name cannot match by itself, having no capital A
  // after its P.
  for (std::size_t at = styled.find("\x1B[7m"); at != std::string::npos && !code_reversed;
       at = styled.find("\x1B[7m", at + 1)) {
    code_reversed =
        styled.substr(at + 4, styled.find('\x1B', at + 1) - at - 4).find("PA") != std::string::npos;
  }
  EXPECT_TRUE(code_reversed) << styled;
}

// The screen's last row, which stays blank on every screen.
std::string LastRow(const std::string& capture) {
  // Blank rows at the bottom are just newlines in a capture; without them the newlines left tell
  // on which row the last text stands.
  std::string rows = capture;
  while (!rows.empty() && rows.back() == '\n') rows.pop_back();
  const std::size_t count = static_cast<std::size_t>(std::count(rows.begin(), rows.end(), '\n'));
  // Text on row 25 has 24 newlines before it and is returned. If the last text is on row 24 there
  // are 23, so the last row is blank and the result is empty, as it is for an empty capture.
  return count < 24 ? "" : rows.substr(rows.rfind('\n') + 1);
}

TEST(MapInTerminalTest, QOnTheBrailleMapAsksToNameTheStateAndEscReturnsToTheSummary) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session;
  OpenMap(session, "C.UTF-8");
  ASSERT_TRUE(session.WaitFor("Q = Name the state")) << session.Capture();
  EXPECT_EQ(LastRow(session.Capture()), "") << session.Capture();
  session.SendKeys("q");
  ASSERT_TRUE(session.WaitFor("Type in its Name.")) << session.Capture();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Name the state")) << session.Capture();
  const std::string question = session.Capture();
  EXPECT_NE(question.find("\u28FF"), std::string::npos) << question;
  EXPECT_NE(question.find("Question  1  Score: 0.00"), std::string::npos) << question;
  EXPECT_EQ(LastRow(question), "") << question;
  // One string holds two keys for tmux, the question mark and then Enter. The answer "?" brings a
  // hint and leaves the question open.
  session.SendKeys("? Enter");
  ASSERT_TRUE(session.WaitFor("Its Capital: ")) << session.Capture();
  session.SendKeys("Nowhere Enter");
  ASSERT_TRUE(session.WaitFor("Review Question (Y/N) <N>?")) << session.Capture();
  // The arrow is drawn with double-line characters here; the ASCII test below expects "==> " in
  // its place.
  EXPECT_NE(session.Capture().find("\u2550\u2550> "), std::string::npos) << session.Capture();
  session.SendKeys("n");
  ASSERT_TRUE(session.WaitFor("Question  2  Score: 0.00")) << session.Capture();
  session.SendKeys("Escape");
  // A quiz begun from the map goes back to the summary it came from, not to the main menu.
  ASSERT_TRUE(session.WaitFor("STATE # 2 : Pennsylvania")) << session.Capture();
}

TEST(MapInTerminalTest, TheMapQuizAtTheStartIsAsciiWithoutAUtf8Locale) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session;
  // One operand has to be a std::string, since two string literals cannot be joined with +.
  session.Start(std::string("LC_ALL=C ") + VOLANDRA_BINARY +
                " --sound=none --seed 1 --mono --map-quiz");
  ASSERT_TRUE(session.WaitFor("Press the <ENTER> Key to Continue")) << session.Capture();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Type in its Name.")) << session.Capture();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Name the state")) << session.Capture();
  session.SendKeys("? Enter");
  ASSERT_TRUE(session.WaitFor("Its Capital: ")) << session.Capture();
  // A second "?" on the same question gives a further hint, how the name begins, after the capital
  // given by the first.
  session.SendKeys("? Enter");
  ASSERT_TRUE(session.WaitFor("It begins: ")) << session.Capture();
  session.SendKeys("Nowhere Enter");
  ASSERT_TRUE(session.WaitFor("Review Question (Y/N) <N>?")) << session.Capture();
  const std::string judged = session.Capture();
  EXPECT_NE(judged.find("##"), std::string::npos) << judged;
  EXPECT_NE(judged.find("==> "), std::string::npos) << judged;
  for (const unsigned char byte : judged) {
    ASSERT_LT(byte, 0x80) << judged;
  }
  EXPECT_EQ(LastRow(judged), "") << judged;
  session.SendKeys("n");
  ASSERT_TRUE(session.WaitFor("Question  2  Score: 0.00")) << session.Capture();
  // The quiz is left at question 2 before an answer, so the report counts 1 question and not 2.
  session.SendKeys("@ Enter");
  ASSERT_TRUE(session.WaitFor("You got  0  Correct out of  1 .")) << session.Capture();
  session.SendKeys("n");
  // Started by an option and not from the menu, the quiz still leads on to the main menu.
  ASSERT_TRUE(session.WaitFor("Enter your choice")) << session.Capture();
}

}  // namespace
}  // namespace volandra
