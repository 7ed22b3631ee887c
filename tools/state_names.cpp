// Prints the state table's names, one a line in the table's order, for tools/map/make_map.js.

#include <iostream>

#include "states/state_table.h"

int main() {
  volandra::StateData data;
  volandra::LoadStateData(data);
  for (int n = 1; n <= 50; ++n) std::cout << data.state_table[n].name << '\n';
  return std::cout.flush() ? 0 : 1;
}
