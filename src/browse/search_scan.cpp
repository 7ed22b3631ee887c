#include "browse/search_scan.h"

#include <optional>

#include "console/console.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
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

bool Holds(const std::string& field, const std::string& key) {
  return UpperCaseAscii(field).find(key) != std::string::npos;
}

// Nothing when the fields this area relies on are damaged.
std::optional<Examination> Examine(const StateRecord& record, int state, int area,
                                   const std::string& key, char logic) {
  const double key_value = NumericValue(key);
  Examination e;
  switch (area) {
    case 1:
      e.found = Compare(TextOrder(record.Name, key), logic);
      break;
    case 2:
      if (!IsRegionDigit(record.RegionNumber)) return std::nullopt;
      e.found = Compare(TextOrder(record.RegionNumber, key), logic);
      e.result_line = "It is located in the " + record.RegionNumber + " region.";
      break;
    case 3:
      e.found = Compare(TextOrder(record.Capital, key), logic);
      e.result_line = " Its Capital is " + record.Capital;
      break;
    case 4: {
      if (!HasYear(record.AdmissionDate)) return std::nullopt;
      const std::string& date = record.AdmissionDate;
      e.found = Compare(Order(NumericValue(date.substr(date.size() - 4)), key_value), logic);
      e.result_line = "It was admitted to the Union in " + date;
      break;
    }
    case 5:
      e.found = Compare(Order(state, key_value), logic);
      e.result_line = Ranked(state, "Statehood");
      break;
    case 6:
    case 7: {
      const std::string& entry = area == 6 ? record.PopulationEntry : record.AreaEntry;
      if (!HasRank(entry)) return std::nullopt;
      const auto rank = static_cast<long>(NumericValue(entry.substr(0, 2)));
      e.found = Compare(Order(rank, key_value), logic);
      e.result_line = Ranked(rank, area == 6 ? "Population" : "Total Area");
      break;
    }
    case 8:
      e.found = Holds(record.Nicknames, key);
      e.result_line = "The Popular Nickname(s) for this State is/are " + record.Nicknames;
      break;
    case 9:
    case 10: {
      const std::string& entry = area == 9 ? record.PopulationEntry : record.AreaEntry;
      if (!HasFigure(entry)) return std::nullopt;
      e.found = Compare(Order(FigureValue(entry), key_value), logic);
      const std::string figure = UpperCaseAscii(ParenText(entry));
      e.result_line = area == 9 ? "The State Population figure is " + figure + ",000."
                                : "The Total State Area figure is " + figure;
      break;
    }
    case 11:
      e.found = Holds(record.Symbols, key);
      e.result_line = "The Popular State Symbols are: ";
      e.extra_line = "--> " + record.Symbols;
      break;
    default: {
      const bool in_first = Holds(record.HistoryA, key);
      e.found = in_first || Holds(record.HistoryB, key);
      e.result_line = "Misc:" + (in_first ? record.HistoryA : record.HistoryB);
    }
  }
  return e;
}

// The search's failure guard: the page, the flag, and the wait before the scan goes on.
void ShowFailurePage(Program& program) {
  program.shell.FailureFlag = true;
  ClearScreen(program);
  Beep(program);
  MoveCursor(program, 1, 1);
  PrintText(program, "  The data appears to have been corrupted.  Exit the program,");
  EndLine(program);
  PrintText(program, "and examine the format of the data with an ASCii wordprocessor.");
  EndLine(program);
  WaitForEnter(program);
}

void ShowFound(Program& program, const StateRecord& record, const Examination& e) {
  ClearWindow(program, 9, 1, 10, 80, 0, WindowAttribute(program));
  MoveCursor(program, 9, 1);
  PrintText(program, "We found " + record.Name + " ");
  EndLine(program);
  PrintText(program, e.result_line);
  EndLine(program);
  if (!e.extra_line.empty()) {
    PrintText(program, e.extra_line);
    EndLine(program);
  }
}

}  // namespace

SearchOutcome RunSearchScan(Program& program, int area, std::string key, char logic) {
  if (program.shell.FailureFlag) return SearchOutcome::BackToMenu;
  if (area == 9 && key.ends_with("000")) key.resize(key.size() - 3);
  const int limit = program.shell.StateLimit;
  int hits = 0;
  for (int state = 1; state <= limit; ++state) {
    const StateRecord& record = program.data.StateTable[state];
    const std::optional<Examination> examination = Examine(record, state, area, key, logic);
    if (!examination) {
      ShowFailurePage(program);
    } else if (examination->found) {
      ShowFound(program, record, *examination);
      ++hits;
      MoveCursor(program, 15, 10);
      PrintText(program, "Do you want the rest of the State digest? (Y/N) [N]");
      ReadChoiceKey(program);
      if (IsYes(program)) {
        if (HasSummaryForms(record)) {
          ShowStateSummary(program, state);
          WaitForEnter(program);
        } else {
          ShowFailurePage(program);
        }
      }
      ClearScreen(program);
      if (program.shell.LeaveRequested) return SearchOutcome::NewSearch;
    }
    MoveCursor(program, 9, 3);
    PrintText(program, "Searching record #");
    PrintNumber(program, state);
    EndLine(program);
  }
  ClearScreen(program);
  MoveCursor(program, 7, 1);
  PrintText(program, "While searching for ");
  PrintText(program, key);
  PrintText(program, " We found ");
  PrintNumber(program, hits);
  PrintText(program, " of ");
  PrintNumber(program, limit);
  EndLine(program);
  PrintText(program, "Records. That's All!");
  MoveCursor(program, 12, 5);
  PrintText(program, "Another Key in this same area? (Y/N) [N]");
  ReadChoiceKey(program);
  return IsYes(program) ? SearchOutcome::SameArea : SearchOutcome::NewSearch;
}

}  // namespace volandra
