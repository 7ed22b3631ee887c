#pragma once
// Practice of what is missed: which states a quiz asks first, from what the study record holds.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine/random.h"
#include "machine/study_record.h"

namespace volandra {

// The states 1 to `limit` whose card of `kind` is due in `session`, in the order practice asks
// them: the lowest box first; in box 1 the states answered wrong, most missed first, then those
// never asked. States alike come in random order. `codes` are the postal codes by state number.
std::vector<int> PracticeOrder(const RecordTotals& totals, std::string_view kind,
                               const std::array<std::string, 51>& codes, std::int64_t session,
                               int limit, Random& random);

}  // namespace volandra
