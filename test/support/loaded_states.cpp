#include "support/loaded_states.h"

#include "states/built_in_data.h"
#include "states/state_table.h"

namespace volandra {

void LoadStates(Program& program) {
  SetReadPosition(program, kFirstRecordItem);
  LoadStateData(program);
}

}  // namespace volandra
