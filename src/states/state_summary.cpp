#include "states/state_summary.h"

#include <string>

#include "console/console.h"
#include "console/string_helpers.h"
#include "states/record_forms.h"

namespace volandra {
namespace {

struct SymbolParts {
  std::string bird;
  std::string flower;
  std::string tree;
};

// A damaged field gives empty parts rather than a wrong read.
SymbolParts SplitSymbols(const std::string& symbols) {
  const std::size_t first = symbols.find('/');
  if (first == std::string::npos) return {symbols, "", ""};
  const std::size_t second = symbols.find('/', first + 1);
  if (second == std::string::npos) return {symbols.substr(0, first), symbols.substr(first + 1), ""};
  return {symbols.substr(0, first), symbols.substr(first + 1, second - first - 1),
          symbols.substr(second + 1)};
}

// The region digit as an index into RegionNames; 0 (the empty entry) when it is not one.
int RegionIndex(const std::string& region_number) {
  return IsRegionDigit(region_number) ? region_number[0] - '0' : 0;
}

}  // namespace

void ShowStateSummary(Program& program, int state) {
  const bool colour = program.shell.ColourOn;
  if (colour) {
    ClearWindow(program, 14, 2, 21, 79, 0, MakeAttribute(6, 6, false));
    SetColours(program, 14, 6);
  } else {
    ClearWindow(program, 14, 2, 21, 79, 0, MakeAttribute(0, 0, false));
    SetColours(program, 0, 2);
  }
  const StateRecord& record = program.data.StateTable[state];
  const SymbolParts symbols = SplitSymbols(record.Symbols);
  const std::string& region = program.data.RegionNames[RegionIndex(record.RegionNumber)];

  PrintAt(program, 14, 3,
          "STATE #" + NumberWithSign(state) + " : " + record.Name + "; Region: " + region +
              "; Capital: " + record.Capital);
  PrintAt(program, 15, 3,
          "Became a State: " + record.AdmissionDate + ".  Its Pop rank is #" +
              record.PopulationEntry.substr(0, 2) + "; & its Area Rank is #" +
              record.AreaEntry.substr(0, 2) + ".");
  PrintAt(program, 16, 3,
          "Its population is " + ParenText(record.PopulationEntry) + ",000; & its Total Area is " +
              ParenText(record.AreaEntry) + " sq miles.");
  PrintAt(program, 17, 3,
          "\xAFThe State Bird: the " + symbols.bird + "; Flower: " + symbols.flower + "; and");
  PrintAt(program, 18, 3, ">The State Tree is the " + symbols.tree + ".");
  PrintAt(program, 19, 3, "Popular Nickname(s) is the " + record.Nicknames + " State.");
  PrintAt(program, 20, 3, "Misc:" + record.HistoryA);
  PrintAt(program, 21, 5, record.HistoryB);

  if (colour) SetColours(program, 2, 0);
  DrawFrame(program, 1, 80, 13, 22, '+');
  ApplyTextColours(program);
}

}  // namespace volandra
