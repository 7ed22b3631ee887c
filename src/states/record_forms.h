#pragma once
// The forms of the record fields that the summary and the search pick apart. A field without its
// form is damaged: the built-in data never has one, but nothing may be read from it as if it did.

#include <string>

#include "states/state_table.h"

namespace volandra {

// One digit from 1 to 9.
bool IsRegionDigit(const std::string& region_number);
// The first two characters hold the rank: two digits, or one digit beside a blank.
bool HasRank(const std::string& entry);
// A "(", then digits with commas, blanks or "-" among them, then ")".
bool HasFigure(const std::string& entry);
// The last four characters are the digits of the year.
bool HasYear(const std::string& admission_date);
// Bird, flower and tree, separated by two "/".
bool HasSymbolSlashes(const std::string& symbols);
// The forms the summary relies on: region digit, both figures and the two slashes.
bool HasSummaryForms(const StateRecord& record);

}  // namespace volandra
