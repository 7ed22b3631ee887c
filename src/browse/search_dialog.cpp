/*
 * Leads the user through area, key and logic, and passes the answers to RunSearchScan. AskArea and
 * AskKey repeat until the reply is usable, while AskLogic falls back to '='. The scan's outcome
 * decides what comes next: another key in the same area, the area question again, or the return to
 * the menu.
 */
#include "browse/search_dialog.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "browse/search_scan.h"
#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/string_helpers.h"
#include "machine/ascii.h"
#include "states/region_chart.h"

namespace volandra {
namespace {

// What to enter for each area, by its number.
constexpr const char* kAreaHints[kSearchAreaCount + 1] = {
    "",
    "name or partial name of the State.",
    "number of the Geographic Region:",
    "name or partial name of the State Capital.",
    "Year only of Statehood.",
    "the Number in Rank Order.",
    "the Number in Rank Order.",
    "the Number in Rank Order.",
    "Popular Nickname for this State.",
    "Population/Area number without commas.",
    "Population/Area number without commas.",
    "Bird, Flower or Tree symbol for this State.",
    "Misc. information you wish to search for.",
};

// A reply and where it was typed, so that a rejected reply's echo is what ShowEntryError blanks.
struct Reply {
  std::string text;
  ScreenPosition entry;
};

Reply ReadReply(Console& console, std::string_view prompt) {
  PrintText(console, prompt);
  PrintText(console, "? ");
  // Taken after the prompt and before the read, so it marks the column where the reply begins.
  const ScreenPosition entry = CursorPosition(console);
  return {LineField(ReadWholeLine(console)), entry};
}

void ShowIntroduction(Console& console) {
  ApplyTextColours(console);
  ClearScreen(console);
  for (const char* line : {
           "   The SEARCH mode will allow you to find information you are curous about",
           "in this State Data (see #8 Review). You will be asked to enter the",
           "area of interest, the whole or partial search key, and search logic.",
       }) {
    PrintText(console, line);
    EndLine(console);
  }
}

// The chosen area, or nothing when the student leaves the search.
std::optional<SearchArea> AskArea(Console& console) {
  for (;;) {
    // Each new try writes the list over the same rows instead of clearing the screen.
    MoveCursor(console, 5, 1);
    for (const char* line : {
             "1 = Name of State       6 = Population Rank    11 = State Symbols:",
             "2 = Geographic Region   7 = Area Rank              (Bird,Flower,Tree)",
             "3 = State Capital       8 = Nickname(s)        12 = Misc Info: (Hist.",
             "4 = Statehood Year      9 = Population #            Names,Places,Events",
             "5 = Statehood Rank     10 = Area #",
         }) {
      PrintText(console, line);
      EndLine(console);
    }
    MoveCursor(console, 11, 10);
    const Reply answer = ReadReply(console, "Enter your Choice (1-12 [or /]) ");
    const std::string& reply = answer.text;
    if (IsLeaveEntry(reply)) return std::nullopt;
    const double value = NumericValue(reply);
    // A reply such as 1e-5 passes the text checks yet names no area, so the rounded number is
    // checked as well.
    const long area = std::lround(value);
    // The first two tests compare text, character by character: "10" lies between "1" and "9" and
    // passes, "abc" sorts above "9" and an empty reply below "1". A reply such as "13" also passes
    // them and is stopped by its value.
    if (reply > "9" || reply < "1" || value > 12 || area < 1) {
      ShowEntryError(console, "You must enter a value between 1 & 12 only", answer.entry);
      continue;
    }
    // The value is at most 12 and the rounded number at least 1, so the cast gives one of the
    // named areas, which AskKey can use as an index into kAreaHints.
    return static_cast<SearchArea>(area);
  }
}

std::string AskKey(Console& console, SearchArea area) {
  for (;;) {
    ApplyTextColours(console);
    ClearScreen(console);
    DrawFrame(console, 2, 65, 3, 7, 247);
    PrintAt(console, 4, 5, "[Use no punctuation in the material you search for.]");
    PrintAt(console, 9, 5, std::string("Enter the ") + kAreaHints[static_cast<int>(area)]);
    EndLine(console);
    // The chart is printed from the cursor on, below the hint; the cursor then goes back up to row
    // 6 for the question.
    if (area == SearchArea::kRegion) {
      EndLine(console);
      ShowRegionChart(console);
    }
    MoveCursor(console, 6, 5);
    const Reply answer = ReadReply(console, "Enter the Search Key [20 char. max] ");
    const std::string& reply = answer.text;
    if (reply.empty() || reply == " " || reply == "\r") {
      ShowEntryError(console, "You must enter something to look for!", answer.entry);
    } else if (reply.find(',') != std::string::npos) {
      ShowEntryError(console, "No punctuation, PLEASE!", answer.entry);
    } else if (reply.size() > 20) {
      // A key of exactly 20 characters is still accepted.
      ShowEntryError(console, "Your search string is too long. A 20 char limit please.",
                     answer.entry);
    } else {
      // The scan puts its fields in upper case before comparing but takes the key as it comes, so
      // a lower-case key would not match there.
      return UpperCaseAscii(reply);
    }
  }
}

char AskLogic(Console& console) {
  ClearWindow(console, 9, 1, 13, 80, 0, WindowAttribute(console));
  DrawFrame(console, 2, 40, 11, 17, 248);
  PrintAt(console, 12, 5, "Use `=' to find Exact match.");
  PrintAt(console, 13, 5, "Use `>' to find Higher values.");
  PrintAt(console, 14, 5, "Use `<' to find lesser values.");
  MoveCursor(console, 16, 5);
  const std::string reply = ReadLine(console, "Enter Logic (as =, >, or <) [=] ");
  // The whole reply is looked up as a piece of "<>=", so ">=" is accepted and gives '>', while
  // "=<" isn't found and gives '='. The empty reply needs its own test because find reports an
  // empty string at position 0.
  if (reply.empty() || std::string_view("<>=").find(reply) == std::string_view::npos) return '=';
  return reply[0];
}

}  // namespace

void RunSearch(Console& console, const StateData& data, int state_limit) {
  for (;;) {
    ShowIntroduction(console);
    const std::optional<SearchArea> area = AskArea(console);
    if (!area) return;
    // Starting with SameArea makes the inner loop ask for a key at least once. On NewSearch it
    // ends and the outer loop asks for the area again.
    SearchOutcome outcome = SearchOutcome::SameArea;
    while (outcome == SearchOutcome::SameArea) {
      const std::string key = AskKey(console, *area);
      const char logic = AskLogic(console);
      ClearScreen(console);
      outcome = RunSearchScan(console, data, state_limit, *area, key, logic);
    }
    if (outcome == SearchOutcome::BackToMenu) return;
  }
}

}  // namespace volandra
