#pragma once
// The progress report of study records, as text or as tab-separated values for spreadsheets:
// what the terminal's --progress prints and the browser's Progress view shows.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "machine/study_record.h"
#include "states/state_table.h"

namespace volandra {

enum class ProgressFormat { kText, kTsv };

// One student's record: per kind of question the answers and the share right; the states missed
// most, with their last result; the 50 states by box, per kind. `data` holds the state table.
std::string ProgressReport(const RecordTotals& totals, const StateData& data,
                           ProgressFormat format);

// Each state's box, entry k - 1 for state k: the lowest over the kinds of question asked about it
// (a state is as weak as its weakest card), 0 when it was never asked. The browser's map of boxes.
std::array<int, 50> StateBoxes(const RecordTotals& totals);

// A class's records: one row per record, after a heading row. As text, the names' column is
// `name_width` terminal columns wide (the widest name's width; never under the heading's 30).
std::string ClassProgressHeading(ProgressFormat format, std::size_t name_width);
std::string ClassProgressRow(std::string_view record_name, const RecordTotals& totals,
                             ProgressFormat format, std::size_t name_width);

}  // namespace volandra
