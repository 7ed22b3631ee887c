/*
 * Moves the read position to the first record, then loads the states.
 */
#include "browse/loaded_states.h"

#include "data/built_in_data.h"
#include "data/state_table.h"

namespace volandra {

void LoadStates(Program& program) {
  SetReadPosition(program, kFirstRecordItem);
  LoadStateData(program);
}

}  // namespace volandra
