#pragma once
// The postal code of each state by its state number. The built-in codes stand in alphabetical
// order of the state names, not in the table's order of admission.

#include <array>
#include <string>

namespace volandra {

// Entry 0 stays empty; entry k is the code of the k-th state admitted.
const std::array<std::string, 51>& PostalCodesByState();

}  // namespace volandra
