/*
 * Lays out one state's record as a framed digest on fixed screen rows. Fields are cut up by their
 * separators and leading characters, then printed one row at a time, and the frame and the normal
 * text colours come last.
 */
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
  // Cuts at the first two slashes only: "a/b/c" gives a, b and c, and a further slash stays in the
  // tree's text.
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

void ShowStateSummary(Console& console, const StateData& data, int state) {
  // Both branches clear rows 14 to 21 and columns 2 to 79, the area inside the frame drawn at the
  // end.
  const bool colour = console.colour_on;
  if (colour) {
    ClearWindow(console, 14, 2, 21, 79, 0, MakeAttribute(6, 6, false));
    SetColours(console, 14, 6);
  } else {
    ClearWindow(console, 14, 2, 21, 79, 0, MakeAttribute(0, 0, false));
    SetColours(console, 0, 2);
  }
  // The number is used as an index without a test, so the caller must pass 1 to 50.
  const StateRecord& record = data.state_table[state];
  const SymbolParts symbols = SplitSymbols(record.symbols);
  const std::string& region = data.region_names[RegionIndex(record.region_number)];

  PrintAt(console, 14, 3,
          "STATE #" + NumberWithSign(state) + " : " + record.name + "; Region: " + region +
              "; Capital: " + record.capital);
  // The first two characters of each entry are the rank. substr from 0 accepts a shorter field and
  // gives what there is.
  PrintAt(console, 15, 3,
          "Became a State: " + record.admission_date + ".  Its Pop rank is #" +
              record.population_entry.substr(0, 2) + "; & its Area Rank is #" +
              record.area_entry.substr(0, 2) + ".");
  // The figure counts thousands, so an entry with (4,040) reads 4,040,000.
  PrintAt(console, 16, 3,
          "Its population is " + ParenText(record.population_entry) + ",000; & its Total Area is " +
              ParenText(record.area_entry) + " sq miles.");
  // The escape ends after AF because T is not a hex digit; a text starting with a letter from A to
  // F would be read into it.
  PrintAt(console, 17, 3,
          "\xAFThe State Bird: the " + symbols.bird + "; Flower: " + symbols.flower + "; and");
  PrintAt(console, 18, 3, ">The State Tree is the " + symbols.tree + ".");
  PrintAt(console, 19, 3, "Popular Nickname(s) is the " + record.nicknames + " State.");
  PrintAt(console, 20, 3, "Misc:" + record.history_a);
  PrintAt(console, 21, 5, record.history_b);

  if (colour) SetColours(console, 2, 0);
  DrawFrame(console, 1, 80, 13, 22, '+');
  ApplyTextColours(console);
}

}  // namespace volandra
