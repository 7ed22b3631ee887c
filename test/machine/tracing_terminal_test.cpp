/*
 * Runs a TracingTerminal around a scripted one and compares the whole trace with the text
 * expected. Screens and keys pass through to the inner terminal, while the trace gets a stamped
 * line for each key and each changed screen, then the changed rows and the words to be read. A
 * virtual clock makes the stamps exact.
 */
#include "machine/tracing_terminal.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "machine/input_gone.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

// Puts each byte in a cell as it is, without decoding UTF-8, so it suits ASCII text only.
void PutText(Screen& screen, int row, int column, const std::string& text) {
  for (const char c : text) screen.Put(row, column++, Cell{static_cast<std::uint8_t>(c)});
}

// The order of the members matters: inner refers to sound, and terminal to inner, trace and clock,
// so each is built after what it uses.
struct TraceFixture {
  VirtualSoundQueue sound;
  ScriptedTerminal inner{sound};
  VirtualClock clock;  // noon
  std::ostringstream trace;
  TracingTerminal terminal{inner, trace, clock};
};

TEST(TracingTerminalTest, WritesTheKeysReadTheRowsEachScreenChangedAndTheirText) {
  TraceFixture f;
  Screen screen;
  PutText(screen, 4, 17, "QUIZ MENU:");
  screen.Put(6, 1, Cell{0xC9});               // a frame corner, written as its glyph
  screen.Put(7, 2, Cell{BrailleCode(0xFF)});  // a cell of the map, as its braille pattern
  screen.SetCursor(20, 63);
  f.terminal.Present(screen, Presenting::kKeyWait);
  f.inner.Add("T");
  f.inner.Add(ExtendedKey(kScanF1));
  f.inner.Add("\r");
  EXPECT_EQ(f.terminal.ReadKey(-1), "T");
  // Moves the later stamps from 12:00:00.000 to 12:00:01.250.
  f.clock.Pause(1.25);
  EXPECT_EQ(f.terminal.ReadKey(-1), ExtendedKey(kScanF1));
  EXPECT_EQ(f.terminal.ReadKey(-1), "\r");
  f.terminal.Present(screen, Presenting::kKeyWait);  // nothing changed: nothing written
  PutText(screen, 5, 1, "Select one");
  screen.Put(4, 17, Cell{'Q', MakeAttribute(15, 1, false)});  // a colour alone changes a row too
  f.terminal.Present(screen, Presenting::kPause);
  // Only the cursor moves here, so the trace gets the screen's line with no rows and nothing to
  // read.
  screen.SetCursor(21, 1);
  f.terminal.Present(screen, Presenting::kLineEntry);

  // The first screen lists every row.
  std::map<int, std::string> shown = {
      {4, "                QUIZ MENU:"}, {6, "\u2554"}, {7, " \u28FF"}};
  std::string first = "12:00:00.000 screen 20,63 key wait\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    // shown[row] adds an empty string for a row not in the map, which gives blank rows as "||".
    // Numbers below 10 are padded to two places.
    first += (row < 10 ? " " : "") + std::to_string(row) + " |" + shown[row] + "|\n";
  }
  // What a reader hears: the words, not the frame's corner or the map.
  EXPECT_EQ(f.trace.str(), first +
                               "read: QUIZ MENU:\n"
                               "12:00:00.000 key 'T'\n"
                               "12:00:01.250 key 0 59\n"
                               "12:00:01.250 key 13\n"
                               "12:00:01.250 screen 20,63 pause\n"
                               " 4 |                QUIZ MENU:|\n"
                               " 5 |Select one|\n"
                               "read: Select one\n"
                               "12:00:01.250 screen 21,1 line entry\n");
  EXPECT_EQ(f.inner.LastPresented(), screen) << "the screen still reaches the terminal";
}

TEST(TracingTerminalTest, PassesTheEndOfInputAndTheMonochromeAnswerThrough) {
  TraceFixture f;
  f.inner.SetMonochrome(true);
  EXPECT_TRUE(f.terminal.Monochrome());
  // No key was added, so the read throws, and it must leave no key line in the trace.
  EXPECT_THROW(f.terminal.ReadKey(-1), InputGone);
  EXPECT_EQ(f.trace.str(), "");
}

}  // namespace
}  // namespace volandra
