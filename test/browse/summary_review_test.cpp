/*
 * Feeds keys to the review of all state summaries and checks which page is on the screen when the
 * keys run out. ShownAfter reduces that page to a short text, the state heading or "end", and
 * Beeps counts the tones for refused keys, so a table can pair key sequences with both. With the
 * limit at 5 the last state is a few keys away. The other tests cover the introduction, the map
 * and its return to the summary, and the way out of the review.
 */
#include "browse/summary_review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

using namespace keys;

std::size_t Beeps(Harness& h) {
  const auto tones = h.machine().sound.All();
  // Other frequencies are left out, so any other sounds do not disturb the count.
  return static_cast<std::size_t>(std::count_if(
      tones.begin(), tones.end(), [](const ToneEntry& t) { return t.frequency_hz == 800; }));
}

// Runs the review with StateLimit 5 through the keys and returns what it shows at the next wait.
std::string ShownAfter(Harness& h, const std::vector<std::string>& keys) {
  Program& p = h.program();
  LoadStates(p);
  p.state_limit = 5;
  // This Enter leaves the introduction, so the keys that follow act on the first state.
  h.Keys({kEnter});
  for (const std::string& key : keys) h.Keys({key});
  EXPECT_FALSE(h.Run([](Program& p) { ReviewAllSummaries(p.console, p.data, p.state_limit); }));
  if (h.RowText(8) == "            End of State Data Review.") return "end";
  // Ten characters from column 3, with the blank after the number, so that "STATE # 1 " cannot be
  // mistaken for state 10.
  return h.Row(14).substr(2, 10);
}

TEST(SummaryReviewTest, IntroductionThenKeyHelpAboveTheFirstState) {
  Harness h;
  Program& p = h.program();
  LoadStates(p);
  p.state_limit = 5;
  EXPECT_FALSE(h.Run([](Program& p) { ReviewAllSummaries(p.console, p.data, p.state_limit); }));
  EXPECT_EQ(h.RowText(1), "              Review of all Data:");
  EXPECT_EQ(h.RowText(3),
            "          This section will Review all the States and related information");
  EXPECT_EQ(h.RowText(4), "in order of the date admitted to the Union.");
  h.Keys({kEnter});
  // The review starts again from the introduction on this second run, and the Enter now takes it
  // on to the first state.
  EXPECT_FALSE(h.Run([](Program& p) { ReviewAllSummaries(p.console, p.data, p.state_limit); }));
  EXPECT_EQ(h.RowText(1), "PRESS Up/Down Arrow or PgUp/PgDn to Advance or Reverse one paragraph.");
  EXPECT_EQ(h.RowText(2), "PRESS Home or End to go to the First or Last of the State Data.");
  EXPECT_EQ(h.RowText(3), std::string(78, '\xDF'));
  EXPECT_EQ(h.Row(14).substr(2, 10), "STATE # 1 ");
}

TEST(SummaryReviewTest, KeysMoveThroughFiveStates) {
  const std::string s1 = "STATE # 1 ", s2 = "STATE # 2 ", s5 = "STATE # 5 ";
  // Moving up from the first state stays there without a beep, while moving down from the last
  // opens the end page, as "/" and ESC do from any summary tried here. A refused key beeps once
  // and leaves the state as it was, so "x" and "A" give two beeps.
  const struct {
    std::vector<std::string> keys;
    std::string shown;
    std::size_t beeps;
  } cases[] = {
      {{kDown}, s2, 0},
      {{"P"}, s2, 0},
      {{"p"}, s2, 0},
      {{kPgDn}, s2, 0},
      {{"q"}, s2, 0},
      {{kCtrlJ}, s2, 0},
      {{kDown, kDown, kUp}, s2, 0},
      {{kDown, kDown, "h"}, s2, 0},
      {{kDown, kDown, kPgUp}, s2, 0},
      {{kDown, kDown, "I"}, s2, 0},
      {{kUp}, s1, 0},
      {{"H"}, s1, 0},
      {{kPgUp}, s1, 0},
      {{"i"}, s1, 0},
      {{kDown, kDown, kHome}, s1, 0},
      {{kDown, kDown, "g"}, s1, 0},
      {{kDown, kDown, F(11)}, s1, 0},
      {{kEnd}, s5, 0},
      {{"o"}, s5, 0},
      {{F(12)}, s5, 0},
      {{kEnd, kDown}, "end", 0},
      {{kEnd, "P"}, "end", 0},
      {{kDown, "/"}, "end", 0},
      {{kDown, kEscape}, "end", 0},
      {{kDown, kEnter}, s2, 1},
      {{kDown, " "}, s2, 1},
      {{kDown, "x", "A"}, s2, 2},
      {{kDown, kLeft}, s2, 1},
      {{kDown, F(1)}, s2, 1},
      // M shows the map; any key, even ESC, returns to the same summary. Right is not M.
      {{kDown, "m", "x"}, s2, 0},
      {{kDown, "M", kEscape}, s2, 0},
      {{kDown, "M", kDown, kDown}, "STATE # 3 ", 0},
      {{kDown, kRight}, s2, 1},
  };
  for (const auto& c : cases) {
    Harness h;
    const std::string shown = ShownAfter(h, c.keys);
    EXPECT_EQ(shown, c.shown) << c.keys.size() << " keys, last " << c.keys.back();
    EXPECT_EQ(Beeps(h), c.beeps) << c.keys.back();
  }
}

TEST(SummaryReviewTest, MShowsTheMapOfTheStateAndAKeyRedrawsItsSummary) {
  Harness h;
  Program& p = h.program();
  LoadStates(p);
  p.state_limit = 5;
  // One Down from the first state reaches the second, Pennsylvania, whose map M then opens.
  h.Keys({kEnter, kDown, "M"});
  EXPECT_FALSE(h.Run([](Program& p) { ReviewAllSummaries(p.console, p.data, p.state_limit); }));
  EXPECT_NE(h.RowText(1).find(" Pennsylvania"), std::string::npos) << h.ScreenText();
  EXPECT_EQ(h.Row(14).find("STATE #"), std::string::npos);

  Harness back;
  // The blank closes the map without a beep, though on a summary the same key is refused with one.
  EXPECT_EQ(ShownAfter(back, {kDown, "M", " "}), "STATE # 2 ");
  EXPECT_EQ(back.RowText(1), "PRESS Up/Down Arrow or PgUp/PgDn to Advance or Reverse one paragraph.");
  EXPECT_EQ(back.RowText(3), std::string(78, '\xDF'));
  EXPECT_EQ(Beeps(back), 0u);
}

TEST(SummaryReviewTest, EndPageReturnsAfterEnter) {
  Harness h;
  Program& p = h.program();
  LoadStates(p);
  p.state_limit = 5;
  h.Keys({kEnter, "/", kEnter});
  // True means that the review returned by itself: "/" opens the end page and the second Enter
  // leaves it.
  EXPECT_TRUE(h.Run([](Program& p) { ReviewAllSummaries(p.console, p.data, p.state_limit); }));
}

}  // namespace
}  // namespace volandra
