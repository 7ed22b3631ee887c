/*
 * Runs the search dialog on the built-in states and checks the page it stops at. The dialog asks
 * for an area, a key and a logic in that order, so the number of replies given to SearchRun
 * decides how far a test gets: none stops at the area question, one at the key question, two at
 * the logic. Further keys answer the digest question and the pages after it. Run returns true when
 * the search itself ended and false when it still waits for input.
 */
#include "browse/search_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

using keys::kEnter;
using keys::kEscape;

const std::string kAreaError = "    You must enter a value between 1 & 12 only + [ENTER] .";

// A harness with the built-in states, all 50 in use, and the given replies typed.
struct SearchRun {
  // The states are loaded here and not in Run, so a test can damage a record or change the colour
  // setting in between without having it overwritten.
  explicit SearchRun(const std::vector<std::string>& lines) {
    LoadStates(h.program());
    h.program().state_limit = 50;
    for (const std::string& line : lines) h.Line(line);
  }
  bool Run() {
    return h.Run([](Program& p) { RunSearch(p.console, p.data, p.state_limit); });
  }
  Harness h;
};

TEST(SearchDialogTest, IntroductionAndAreaChart) {
  SearchRun run({});
  EXPECT_FALSE(run.Run());
  const Harness& h = run.h;
  EXPECT_EQ(h.RowText(1),
            "   The SEARCH mode will allow you to find information you are curous about");
  EXPECT_EQ(h.RowText(3), "area of interest, the whole or partial search key, and search logic.");
  EXPECT_EQ(h.RowText(5), "1 = Name of State       6 = Population Rank    11 = State Symbols:");
  EXPECT_EQ(h.RowText(9), "5 = Statehood Rank     10 = Area #");
  EXPECT_EQ(h.RowText(11), "         Enter your Choice (1-12 [or /]) ?");
}

// The reply is read as a number and rounded: 1.6 opens area 2, 5abc counts as 5, and 1e-5 rounds
// to 0, which is outside 1 to 12. A rejected reply leaves the introduction on the screen with the
// error in row 24.
TEST(SearchDialogTest, AreaReplies) {
  const struct {
    std::string reply;
    std::string hint;  // row 9 of the key page; empty when the reply is rejected
  } cases[] = {
      {"1", "Enter the name or partial name of the State."},
      {"2", "Enter the number of the Geographic Region:"},
      {"3", "Enter the name or partial name of the State Capital."},
      {"4", "Enter the Year only of Statehood."},
      {"5", "Enter the the Number in Rank Order."},
      {"6", "Enter the the Number in Rank Order."},
      {"7", "Enter the the Number in Rank Order."},
      {"8", "Enter the Popular Nickname for this State."},
      {"9", "Enter the Population/Area number without commas."},
      {"10", "Enter the Population/Area number without commas."},
      {"11", "Enter the Bird, Flower or Tree symbol for this State."},
      {"12", "Enter the Misc. information you wish to search for."},
      {"5abc", "Enter the the Number in Rank Order."},
      {"12abc", "Enter the Misc. information you wish to search for."},
      {"1.6", "Enter the number of the Geographic Region:"},
      {"0", ""},
      {"13", ""},
      {"99", ""},
      {"", ""},
      {"13abc", ""},
      {"9x", ""},
      {"1e-5", ""},
  };
  for (const auto& c : cases) {
    SearchRun run({c.reply});
    EXPECT_FALSE(run.Run());
    if (c.hint.empty()) {
      EXPECT_EQ(run.h.RowText(24), kAreaError) << c.reply;
      EXPECT_EQ(run.h.RowText(1).substr(0, 18), "   The SEARCH mode") << c.reply;
    } else {
      EXPECT_EQ(run.h.RowText(9), "    " + c.hint) << c.reply;
    }
  }
}

TEST(SearchDialogTest, RejectedAreaAsksAgainInPlaceAndSlashOrEscapeLeave) {
  SearchRun again({"0"});
  // This key goes to the error message and not to the question: had it been taken as a reply, the
  // search would be on its way out. Row 24 is cleared and the area question waits again.
  again.h.Keys({"/"});
  EXPECT_FALSE(again.Run());
  EXPECT_EQ(again.h.RowText(24), "");
  // The rejected reply is blanked, the rest of the page kept.
  EXPECT_EQ(again.h.RowText(11), "         Enter your Choice (1-12 [or /]) ?");
  EXPECT_EQ(again.h.RowText(1).substr(0, 18), "   The SEARCH mode");
  EXPECT_EQ(again.h.RowText(5),
            "1 = Name of State       6 = Population Rank    11 = State Symbols:");

  // The slash is an ordinary reply and needs Enter, while ESC leaves at once, even with "ab"
  // already typed.
  for (const std::string& leave : {std::string("/"), std::string("ab") + kEscape}) {
    SearchRun run({});
    run.h.Type(leave);
    if (leave == "/") run.h.Keys({kEnter});
    EXPECT_TRUE(run.Run()) << leave;
  }
}

// Area 2 is used because its key page also carries the chart of region numbers. The frame runs
// from column 2 to 65 in rows 3 to 7.
TEST(SearchDialogTest, KeyPage) {
  SearchRun run({"2"});
  EXPECT_FALSE(run.Run());
  const Harness& h = run.h;
  EXPECT_EQ(h.Row(3).substr(1, 64), std::string(64, '\xF7'));
  EXPECT_EQ(h.Row(7).substr(1, 64), std::string(64, '\xF7'));
  EXPECT_EQ(h.At(4, 2).code, 0xF7);
  EXPECT_EQ(h.At(4, 65).code, 0xF7);
  EXPECT_EQ(h.RowText(4).substr(4),
            "[Use no punctuation in the material you search for.]        \xF7");
  EXPECT_EQ(h.Row(6).substr(4, 38), "Enter the Search Key [20 char. max] ? ");
  EXPECT_EQ(h.RowText(9), "    Enter the number of the Geographic Region:");
  EXPECT_EQ(h.RowText(11).substr(0, 15), "1 = New England");
  EXPECT_EQ(h.RowText(13), std::string(55, ' ') + "9 = Pacific");
}

// The limit is 20 characters, blanks included: "new york city hall x" is exactly 20 and is taken,
// one letter more is refused. A lone blank counts as nothing entered. A comma is accepted in a
// plain key but refused when the key is in quotes.
TEST(SearchDialogTest, KeyReplies) {
  const std::string too_long =
      "    Your search string is too long. A 20 char limit please. + [ENTER] .";
  const struct {
    std::string reply;
    std::string error;  // row 24; empty when the key is taken
  } cases[] = {
      {"", "    You must enter something to look for! + [ENTER] ."},
      {" ", "    You must enter something to look for! + [ENTER] ."},
      {"\"new,york\"", "    No punctuation, PLEASE! + [ENTER] ."},
      {"new,york", ""},
      {std::string(20, 'x'), ""},
      {std::string(21, 'x'), too_long},
      {"new york city hall x", ""},
      {"new york city hall xy", too_long},
  };
  for (const auto& c : cases) {
    SearchRun run({"1", c.reply});
    EXPECT_FALSE(run.Run());
    if (c.error.empty()) {
      EXPECT_EQ(run.h.Row(16).substr(4, 34), "Enter Logic (as =, >, or <) [=] ? ") << c.reply;
    } else {
      EXPECT_EQ(run.h.RowText(24), c.error) << c.reply;
    }
  }
}

TEST(SearchDialogTest, LogicPageErasesHintAndChart) {
  for (const bool colour : {true, false}) {
    SearchRun run({"2", "9"});
    run.h.program().console.colour_on = colour;
    EXPECT_FALSE(run.Run());
    const Harness& h = run.h;
    EXPECT_EQ(h.RowText(9), "");
    EXPECT_EQ(h.RowText(10), "");
    EXPECT_EQ(h.RowText(11), " " + std::string(39, '\xF8'));
    EXPECT_EQ(h.RowText(12), " \xF8  Use `=' to find Exact match.       \xF8");
    EXPECT_EQ(h.RowText(13), " \xF8  Use `>' to find Higher values.     \xF8");
    EXPECT_EQ(h.RowText(14), " \xF8  Use `<' to find lesser values.     \xF8");
    EXPECT_EQ(h.RowText(17), " " + std::string(39, '\xF8'));
    EXPECT_EQ(h.Row(4).substr(4, 7), "[Use no");
    // The erased area has equal foreground and background: blue on blue with colour, black on
    // black without. Both cells checked lie to the right of the logic box, where the region chart
    // stood.
    const std::uint8_t cleared = colour ? MakeAttribute(1, 1, false) : 0;
    EXPECT_EQ(h.At(10, 50).attribute, cleared);
    EXPECT_EQ(h.At(13, 60).attribute, cleared);
  }
}

// The logic shows in the first state found for area 5, key 48: Arizona is state 48.
TEST(SearchDialogTest, LogicReplies) {
  // With key 48, an exact match finds Arizona, higher starts at Alaska (49) and lower at Delaware
  // (1). The order of the signs matters: >= searches higher, while => and <= act as an exact
  // match. So do an empty reply, an unknown letter and "> " with its trailing blank.
  const struct {
    std::string reply;
    std::string first_found;
  } cases[] = {
      {"", "Arizona"},    {"=", "Arizona"},  {">", "Alaska"},     {"<", "Delaware"},
      {"<>", "Delaware"}, {">=", "Alaska"},  {"<>=", "Delaware"}, {"<=", "Arizona"},
      {"=>", "Arizona"},  {"> ", "Arizona"}, {"x", "Arizona"},
  };
  for (const auto& c : cases) {
    SearchRun run({"5", "48", c.reply});
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.h.RowText(9), "We found " + c.first_found) << "[" << c.reply << "]";
  }
}

TEST(SearchDialogTest, FoundPageAndTheDigestOnY) {
  for (const bool colour : {true, false}) {
    // The key is typed in lower case and still finds Dover, so case must not matter in the
    // comparison.
    SearchRun run({"3", "dover", "="});
    run.h.program().console.colour_on = colour;
    EXPECT_FALSE(run.Run());
    const Harness& h = run.h;
    EXPECT_EQ(h.RowText(9), "We found Delaware");
    EXPECT_EQ(h.RowText(10), " Its Capital is Dover");
    EXPECT_EQ(h.RowText(15), "         Do you want the rest of the State digest? (Y/N) [N]");
    EXPECT_EQ(h.At(9, 70).attribute, colour ? MakeAttribute(1, 1, false) : 0);
  }
  SearchRun run({"3", "dover", "="});
  run.h.Keys({"y"});
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(run.h.RowText(9), "We found Delaware");
  EXPECT_EQ(run.h.Row(14).substr(2, 20), "STATE # 1 : Delaware");
  EXPECT_EQ(run.h.RowText(24), std::string(19, ' ') + "Press the <ENTER> Key to Continue");
}

// The key "new" fits several states, yet leaving at the first one goes straight back to the area
// question, without asking about the others or showing the count.
TEST(SearchDialogTest, LeavingAtTheFirstDigestQuestionSkipsTheReport) {
  for (const std::string& leave : {std::string("/"), kEscape}) {
    SearchRun run({"1", "new", "="});
    run.h.Keys({leave});
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.h.RowText(1).substr(0, 18), "   The SEARCH mode");
    EXPECT_EQ(run.h.RowText(11), "         Enter your Choice (1-12 [or /]) ?");
  }
}

// At the key question ESC ends the entry and stays in the key; the search does not end.
TEST(SearchDialogTest, EscapeAtTheKeyQuestionBecomesTheKey) {
  SearchRun run({"1"});
  run.h.Type(std::string("AL") + kEscape);
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(run.h.RowText(16).substr(4, 33), "Enter Logic (as =, >, or <) [=] ?");
}

TEST(SearchDialogTest, AnotherKeyInTheSameArea) {
  SearchRun run({"5", "50", "="});
  // N declines the digest of the state ranked 50, and Y after the report asks for another key. The
  // area is not asked again: 1 is taken as a rank, and the empty logic means an exact match.
  run.h.Keys({"n", "y"});
  run.h.Line("1").Line("");
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(run.h.RowText(9), "We found Delaware");
  EXPECT_EQ(run.h.RowText(10), "It is Ranked # 1  in Statehood.");
}

// Pennsylvania's population figure without its parentheses.
void DamagePennsylvania(Program& program) {
  program.data.state_table[2].population_entry = " 4 11,889";
}

TEST(SearchDialogTest, FailureGuardShowsItsPageAndTheScanGoesOn) {
  // The scan passes Delaware, then meets the damaged figure of state 2 and shows the failure page.
  // Once Enter is pressed it goes on to New Jersey, the next state with a figure above 5001.
  SearchRun run({"9", "5001", ">"});
  Program& p = run.h.program();
  DamagePennsylvania(p);
  EXPECT_FALSE(run.Run());
  EXPECT_TRUE(p.console.failure_flag);
  EXPECT_EQ(run.h.RowText(1), "  The data appears to have been corrupted.  Exit the program,");
  EXPECT_EQ(run.h.RowText(2), "and examine the format of the data with an ASCii wordprocessor.");
  EXPECT_EQ(run.h.RowText(24), std::string(19, ' ') + "Press the <ENTER> Key to Continue");
  EXPECT_EQ(run.h.machine().sound.All().size(), 1u);

  SearchRun on({"9", "5001", ">"});
  DamagePennsylvania(on.h.program());
  on.h.Keys({kEnter});
  EXPECT_FALSE(on.Run());
  EXPECT_EQ(on.h.RowText(9), "We found New Jersey");
}

TEST(SearchDialogTest, FailureInTheDigestAndTheNextScanReturnsToTheMenu) {
  // Y at the digest meets the damage: the failure page instead of the summary, then the report.
  SearchRun run({"1", "penn", "="});
  // One symbol without the slashes that part bird, flower and tree. A search by name does not look
  // at this field, so the state is found and the damage shows up when the digest is drawn.
  run.h.program().data.state_table[2].symbols = "Ruffed Grouse";
  run.h.Keys({"y"});
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(run.h.RowText(1), "  The data appears to have been corrupted.  Exit the program,");
  SearchRun report({"1", "penn", "="});
  report.h.program().data.state_table[2].symbols = "Ruffed Grouse";
  report.h.Keys({"y", kEnter});
  EXPECT_FALSE(report.Run());
  EXPECT_EQ(report.h.RowText(7), "While searching for PENN We found  1  of  50");

  // Another key in the same area: the scan finds the flag set and the search ends, screen blank.
  SearchRun next({"1", "penn", "="});
  Program& p = next.h.program();
  p.data.state_table[2].symbols = "Ruffed Grouse";
  // Y opens the digest, Enter leaves the failure page and the second Y asks for another key. The
  // failure flag is still set from the digest, so the scan for "new" gives up and RunSearch
  // returns.
  next.h.Keys({"y", kEnter, "y"});
  next.h.Line("new").Line("=");
  EXPECT_TRUE(next.Run());
  EXPECT_TRUE(p.console.failure_flag);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(next.h.RowText(row), "") << row;
}

}  // namespace
}  // namespace volandra
