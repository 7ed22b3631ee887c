/*
 * Tests whether text fields of a state record have the shape that later code cuts them up by. The
 * tests look at characters only and change nothing, so callers can run them before they take a
 * field apart.
 */
#include "states/record_forms.h"

#include <algorithm>

#include "console/string_helpers.h"
#include "machine/ascii.h"

namespace volandra {

bool IsRegionDigit(const std::string& region_number) {
  return region_number.size() == 1 && region_number[0] >= '1' && region_number[0] <= '9';
}

// Accepts "12", "7 " and " 7", but not two blanks.
bool HasRank(const std::string& entry) {
  if (entry.size() < 2) return false;
  const char first = entry[0];
  const char second = entry[1];
  return (IsAsciiDigit(first) && (IsAsciiDigit(second) || second == ' ')) ||
         (first == ' ' && IsAsciiDigit(second));
}

bool HasFigure(const std::string& entry) {
  const std::size_t open = entry.find('(');
  // Both brackets must be there, in this order, before ParenText is asked for what they enclose.
  if (open == std::string::npos || entry.find(')', open + 1) == std::string::npos) return false;
  const std::string figure = ParenText(entry);
  // At least one digit is required, because all_of alone would accept empty brackets or a lone
  // comma.
  return std::any_of(figure.begin(), figure.end(), IsAsciiDigit) &&
         std::all_of(figure.begin(), figure.end(),
                     [](char c) { return IsAsciiDigit(c) || c == ',' || c == ' ' || c == '-'; });
}

bool HasYear(const std::string& admission_date) {
  // The length is tested first, since end() - 4 would lie before the start of a shorter text.
  return admission_date.size() >= 4 &&
         std::all_of(admission_date.end() - 4, admission_date.end(), IsAsciiDigit);
}

bool HasSymbolSlashes(const std::string& symbols) {
  const std::size_t first = symbols.find('/');
  return first != std::string::npos && symbols.find('/', first + 1) != std::string::npos;
}

bool HasSummaryForms(const StateRecord& record) {
  return IsRegionDigit(record.region_number) && HasFigure(record.population_entry) &&
         HasFigure(record.area_entry) && HasSymbolSlashes(record.symbols);
}

}  // namespace volandra
