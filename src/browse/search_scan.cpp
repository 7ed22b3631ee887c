/*
 * Tests the states one after another against the key and stops at each match to show it and offer
 * the full digest. Examine decides whether a record matches and words the reason; RunSearchScan
 * handles the screen, the list of matches and the final count. A record whose needed fields are
 * damaged brings up the failure page, is not counted, and the scan goes on. The failure flag set
 * there makes a later call return at once if it is still set.
 */
#include "browse/search_scan.h"

#include <optional>
#include <vector>

#include "console/console.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "machine/ascii.h"
#include "states/record_forms.h"
#include "states/state_summary.h"

namespace volandra {
namespace {

// What examining one state gave: whether it is found and the lines that say why.
struct Examination {
  bool found = false;
  std::string result_line;
  std::string extra_line;  // row 11, symbols only
};

// The order is that of the field against the key, so '<' finds fields below the key. Any logic
// other than '<' and '>' counts as '='.
bool Compare(int order, char logic) {
  switch (logic) {
    case '<':
      return order < 0;
    case '>':
      return order > 0;
    default:
      return order == 0;
  }
}

int Order(double a, double b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The field's beginning, as long as the key, compared with the key.
int TextOrder(const std::string& field, const std::string& key) {
  // Cutting the field makes '=' mean "begins with": for the key NEW, "New York" is cut to NEW and
  // is equal, so '>' doesn't find it. A field shorter than the key is compared whole. The key must
  // already be in upper case.
  return UpperCaseAscii(field.substr(0, key.size())).compare(key);
}

// A figure without its commas, blanks and "-", as a number.
double FigureValue(const std::string& entry) {
  std::string digits;
  for (const char c : ParenText(entry)) {
    if (c != ',' && c != ' ' && c != '-') digits += c;
  }
  return NumericValue(digits);
}

std::string Ranked(long rank, const char* what) {
  return "It is Ranked #" + NumberWithSign(rank) + "  in " + what + ".";
}

// Finds the key anywhere in the field, not only at its start. The areas that use it take no
// account of the logic.
bool Holds(const std::string& field, const std::string& key) {
  return UpperCaseAscii(field).find(key) != std::string::npos;
}

// Nothing when the fields this area relies on are damaged.
std::optional<Examination> Examine(const StateRecord& record, int state, SearchArea area,
                                   const std::string& key, char logic) {
  const double key_value = NumericValue(key);
  Examination e;
  switch (area) {
    case SearchArea::kStateName:
      // No result line is set here, since ShowFound prints the name itself.
      e.found = Compare(TextOrder(record.name, key), logic);
      break;
    case SearchArea::kRegion:
      if (!IsRegionDigit(record.region_number)) return std::nullopt;
      e.found = Compare(TextOrder(record.region_number, key), logic);
      e.result_line = "It is located in the " + record.region_number + " region.";
      break;
    case SearchArea::kCapital:
      e.found = Compare(TextOrder(record.capital, key), logic);
      e.result_line = " Its Capital is " + record.capital;
      break;
    case SearchArea::kStatehoodYear: {
      // The check has to come before the year is cut out: for a date of fewer than four
      // characters, size() - 4 would wrap round to a huge position and substr would throw.
      if (!HasYear(record.admission_date)) return std::nullopt;
      const std::string& date = record.admission_date;
      e.found = Compare(Order(NumericValue(date.substr(date.size() - 4)), key_value), logic);
      e.result_line = "It was admitted to the Union in " + date;
      break;
    }
    case SearchArea::kStatehoodRank:
      // The table is in order of admission, so a state's number is also its statehood rank.
      e.found = Compare(Order(state, key_value), logic);
      e.result_line = Ranked(state, "Statehood");
      break;
    case SearchArea::kPopulationRank:
    case SearchArea::kAreaRank: {
      const std::string& entry =
          area == SearchArea::kPopulationRank ? record.population_entry : record.area_entry;
      if (!HasRank(entry)) return std::nullopt;
      // The entry's first two characters hold the rank.
      const auto rank = static_cast<long>(NumericValue(entry.substr(0, 2)));
      e.found = Compare(Order(rank, key_value), logic);
      e.result_line =
          Ranked(rank, area == SearchArea::kPopulationRank ? "Population" : "Total Area");
      break;
    }
    case SearchArea::kNickname:
      e.found = Holds(record.nicknames, key);
      e.result_line = "The Popular Nickname(s) for this State is/are " + record.nicknames;
      break;
    case SearchArea::kPopulation:
    case SearchArea::kArea: {
      const std::string& entry =
          area == SearchArea::kPopulation ? record.population_entry : record.area_entry;
      if (!HasFigure(entry)) return std::nullopt;
      e.found = Compare(Order(FigureValue(entry), key_value), logic);
      const std::string figure = UpperCaseAscii(ParenText(entry));
      // Population entries are in thousands, so the missing zeros are added for display; the area
      // figure is shown as it stands.
      e.result_line = area == SearchArea::kPopulation
                          ? "The State Population figure is " + figure + ",000."
                          : "The Total State Area figure is " + figure;
      break;
    }
    case SearchArea::kSymbols:
      e.found = Holds(record.symbols, key);
      e.result_line = "The Popular State Symbols are: ";
      e.extra_line = "--> " + record.symbols;
      break;
    case SearchArea::kMisc: {
      // The second history text is shown only when the first lacks the key. If neither has it, the
      // line is filled all the same but not printed, as found is false.
      const bool in_first = Holds(record.history_a, key);
      e.found = in_first || Holds(record.history_b, key);
      e.result_line = "Misc:" + (in_first ? record.history_a : record.history_b);
    }
  }
  return e;
}

// The search's failure guard: the page, the flag, and the wait before the scan goes on.
void ShowFailurePage(Console& console) {
  console.failure_flag = true;
  ClearScreen(console);
  Beep(console);
  MoveCursor(console, 1, 1);
  PrintText(console, "  The data appears to have been corrupted.  Exit the program,");
  EndLine(console);
  PrintText(console, "and examine the format of the data with an ASCii wordprocessor.");
  EndLine(console);
  WaitForEnter(console);
}

void ShowFound(Console& console, const StateRecord& record, const Examination& e) {
  // Row 9 can still hold the progress line of the state before, which a shorter text would not
  // cover.
  ClearWindow(console, 9, 1, 10, 80, 0, WindowAttribute(console));
  MoveCursor(console, 9, 1);
  PrintText(console, "We found " + record.name + " ");
  EndLine(console);
  PrintText(console, e.result_line);
  EndLine(console);
  if (!e.extra_line.empty()) {
    PrintText(console, e.extra_line);
    EndLine(console);
  }
}

}  // namespace

SearchOutcome RunSearchScan(Console& console, const StateData& data, int state_limit,
                            SearchArea area, std::string key, char logic) {
  if (console.failure_flag) return SearchOutcome::BackToMenu;
  // Brings a population key to the thousands of the records: "4301000" becomes "4301". Keys for
  // the other areas stay as typed.
  if (area == SearchArea::kPopulation && key.ends_with("000")) key.resize(key.size() - 3);
  const int limit = state_limit;
  // The states found so far stay pointed out beside the screen until the report is answered.
  ShownStates& shown = console.machine.shown_states;
  std::vector<int> found;
  // State numbers index the table directly from 1, so the limit must not go beyond its last state.
  for (int state = 1; state <= limit; ++state) {
    const StateRecord& record = data.state_table[state];
    const std::optional<Examination> examination = Examine(record, state, area, key, logic);
    if (!examination) {
      ShowFailurePage(console);
    } else if (examination->found) {
      ShowFound(console, record, *examination);
      found.push_back(state);
      // The whole list is passed each time, so earlier finds remain marked together with the new
      // one.
      shown.Show(found);
      MoveCursor(console, 15, 10);
      PrintText(console, "Do you want the rest of the State digest? (Y/N) [N]");
      const ChoiceKey read = ReadChoiceKey(console);
      if (IsYes(read.key)) {
        // Examine checked only what the chosen area needs; the digest draws on more of the record,
        // so its forms are checked separately.
        if (HasSummaryForms(record)) {
          ShowStateSummary(console, data, state);
          WaitForEnter(console);
        } else {
          ShowFailurePage(console);
        }
      }
      // Also clears row 11, which ShowFound doesn't wipe before the next match.
      ClearScreen(console);
      // Leaving skips the report, so the marks beside the screen have to be taken away here as
      // well.
      if (read.leave) {
        shown.Clear();
        return SearchOutcome::NewSearch;
      }
    }
    // Written in the same place for each state, so the number counts up on the spot.
    MoveCursor(console, 9, 3);
    PrintText(console, "Searching record #");
    PrintNumber(console, state);
    EndLine(console);
  }
  ClearScreen(console);
  MoveCursor(console, 7, 1);
  PrintText(console, "While searching for ");
  PrintText(console, key);
  PrintText(console, " We found ");
  PrintNumber(console, static_cast<long>(found.size()));
  PrintText(console, " of ");
  PrintNumber(console, limit);
  EndLine(console);
  PrintText(console, "Records. That's All!");
  MoveCursor(console, 12, 5);
  PrintText(console, "Another Key in this same area? (Y/N) [N]");
  // The answer is read before the marks are cleared, which keeps the found states visible while
  // the report is on the screen.
  const bool same_area = IsYes(ReadChoiceKey(console).key);
  shown.Clear();
  return same_area ? SearchOutcome::SameArea : SearchOutcome::NewSearch;
}

}  // namespace volandra
