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

// Comma-separated values are the tab-separated ones, quoted where a field needs it.
enum class ProgressFormat { kText, kTsv, kCsv };

// One student's record: per kind of question the answers and the share right; the states missed
// most, with their last result; the 50 states by box, per kind. `data` holds the state table.
std::string ProgressReport(const RecordTotals& totals, const StateData& data,
                           ProgressFormat format);

// Each state's box, entry k - 1 for state k: the lowest over the kinds of question asked about it
// (a state is as weak as its weakest card), 0 when it was never asked. The browser's map of boxes.
std::array<int, 50> StateBoxes(const RecordTotals& totals);

// One student's name, sessions and tests: what follows ProgressReport of the same record.
std::string StudentReport(const RecordReading& reading, ProgressFormat format);

// A class's records, each under the name it is shown by (its file's).
struct ClassMember {
  std::string record_name;
  RecordReading reading;
};
// One row per student: the name, answers and share right, per kind too, sessions and the date of
// the last one, the trend (the share right in the first sessions and in the last ones), the
// states missed most; then the tests taken on the screen, and the states missed by the most
// students. As text, the records' column is as wide as the widest name (never under 30).
std::string ClassReport(const std::vector<ClassMember>& members, const StateData& data,
                        ProgressFormat format);

// Tab-separated text as comma-separated values (RFC 4180).
std::string CsvFromTsv(std::string_view tsv);

}  // namespace volandra
