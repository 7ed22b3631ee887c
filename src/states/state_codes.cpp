/*
 * Builds, once, the table that leads from a state's number to its postal code, by matching the
 * alphabetical code list with the sorted state names.
 */
#include "states/state_codes.h"

#include "machine/small_sort.h"
#include "states/state_table.h"

namespace volandra {

const std::array<std::string, 51>& PostalCodesByState() {
  // Filled on the first call and kept, so the returned reference stays valid for later calls.
  static const std::array<std::string, 51> codes = [] {
    StateData data;
    LoadStateData(data);
    LoadPostalCodes(data);
    std::array<int, 50> by_name;
    for (int k = 0; k < 50; ++k) by_name[static_cast<std::size_t>(k)] = k + 1;
    SmallSort(by_name.begin(), by_name.end(), [&](int a, int b) {
      return data.state_table[static_cast<std::size_t>(a)].name <
             data.state_table[static_cast<std::size_t>(b)].name;
    });
    std::array<std::string, 51> by_state;
    // If state 1's name sorts eighth, by_name[7] is 1 and by_state[1] takes postal_codes[8].
    for (std::size_t place = 0; place < 50; ++place) {
      by_state[static_cast<std::size_t>(by_name[place])] = data.postal_codes[place + 1];
    }
    return by_state;
  }();
  return codes;
}

}  // namespace volandra
