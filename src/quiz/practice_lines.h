#pragma once
// What a practising quiz tells the student: one line on what it practises when it opens, and
// what moved when it ends.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine/study_record.h"
#include "states/state_table.h"

namespace volandra {

// "practising 12 missed states, 3 states due again and 30 new states": the states 1 to `limit`
// by their weakest card of the kinds in play, in `session`.
std::string PracticeOpeningLine(const RecordTotals& totals,
                                const std::vector<std::string_view>& kinds, std::int64_t session,
                                int limit);

// "learned: Vermont, Ohio" (or "learned: none"), the states by number.
std::string LearnedLine(const StateData& data, const std::vector<int>& learned);

// "known: 31 of 50": the states 1 to `limit` whose cards of the kinds in play, those asked, are
// all in the top boxes.
std::string KnownLine(const RecordTotals& totals, const std::vector<std::string_view>& kinds,
                      int limit);

}  // namespace volandra
