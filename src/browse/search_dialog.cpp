#include "browse/search_dialog.h"

#include <cmath>
#include <string>
#include <string_view>

#include "browse/search_scan.h"
#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/string_helpers.h"
#include "states/region_chart.h"

namespace volandra {
namespace {

constexpr const char* kAreaHints[] = {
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

// ReadLine with the entry position at the reply, so that a rejected reply's echo is what
// ShowEntryError blanks.
std::string ReadReply(Program& program, std::string_view prompt) {
  PrintText(program, prompt);
  PrintText(program, "? ");
  program.shell.EntryRow = CursorRow(program);
  program.shell.EntryColumn = CursorColumn(program);
  return LineField(ReadWholeLine(program));
}

void ShowIntroduction(Program& program) {
  ApplyTextColours(program);
  ClearScreen(program);
  for (const char* line : {
           "   The SEARCH mode will allow you to find information you are curous about",
           "in this State Data (see #8 Review). You will be asked to enter the",
           "area of interest, the whole or partial search key, and search logic.",
       }) {
    PrintText(program, line);
    EndLine(program);
  }
}

// The chosen area, or 0 when the student leaves the search.
int AskArea(Program& program) {
  for (;;) {
    MoveCursor(program, 5, 1);
    for (const char* line : {
             "1 = Name of State       6 = Population Rank    11 = State Symbols:",
             "2 = Geographic Region   7 = Area Rank              (Bird,Flower,Tree)",
             "3 = State Capital       8 = Nickname(s)        12 = Misc Info: (Hist.",
             "4 = Statehood Year      9 = Population #            Names,Places,Events",
             "5 = Statehood Rank     10 = Area #",
         }) {
      PrintText(program, line);
      EndLine(program);
    }
    MoveCursor(program, 11, 10);
    const std::string reply = ReadReply(program, "Enter your Choice (1-12 [or /]) ");
    if (IsLeaveEntry(reply)) return 0;
    const double value = NumericValue(reply);
    // A reply such as 1e-5 passes the text checks yet names no area, so the rounded number is
    // checked as well.
    const long area = std::lround(value);
    if (reply > "9" || reply < "1" || value > 12 || area < 1) {
      ShowEntryError(program, "You must enter a value between 1 & 12 only");
      continue;
    }
    return static_cast<int>(area);
  }
}

std::string AskKey(Program& program, int area) {
  for (;;) {
    ApplyTextColours(program);
    ClearScreen(program);
    DrawFrame(program, 2, 65, 3, 7, 247);
    PrintAt(program, 4, 5, "[Use no punctuation in the material you search for.]");
    PrintAt(program, 9, 5, std::string("Enter the ") + kAreaHints[area]);
    EndLine(program);
    if (area == 2) {
      EndLine(program);
      ShowRegionChart(program);
    }
    MoveCursor(program, 6, 5);
    const std::string reply = ReadReply(program, "Enter the Search Key [20 char. max] ");
    if (reply.empty() || reply == " " || reply == "\r") {
      ShowEntryError(program, "You must enter something to look for!");
    } else if (reply.find(',') != std::string::npos) {
      ShowEntryError(program, "No punctuation, PLEASE!");
    } else if (reply.size() > 20) {
      ShowEntryError(program, "Your search string is too long. A 20 char limit please.");
    } else {
      return UpperCaseAscii(reply);
    }
  }
}

char AskLogic(Program& program) {
  ClearWindow(program, 9, 1, 13, 80, 0, WindowAttribute(program));
  DrawFrame(program, 2, 40, 11, 17, 248);
  PrintAt(program, 12, 5, "Use `=' to find Exact match.");
  PrintAt(program, 13, 5, "Use `>' to find Higher values.");
  PrintAt(program, 14, 5, "Use `<' to find lesser values.");
  MoveCursor(program, 16, 5);
  const std::string reply = ReadLine(program, "Enter Logic (as =, >, or <) [=] ");
  if (reply.empty() || std::string_view("<>=").find(reply) == std::string_view::npos) return '=';
  return reply[0];
}

}  // namespace

void RunSearch(Program& program) {
  for (;;) {
    ShowIntroduction(program);
    const int area = AskArea(program);
    if (area == 0) return;
    SearchOutcome outcome = SearchOutcome::SameArea;
    while (outcome == SearchOutcome::SameArea) {
      const std::string key = AskKey(program, area);
      const char logic = AskLogic(program);
      ClearScreen(program);
      outcome = RunSearchScan(program, area, key, logic);
    }
    if (outcome == SearchOutcome::BackToMenu) return;
  }
}

}  // namespace volandra
