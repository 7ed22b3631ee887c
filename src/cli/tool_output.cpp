/*
 * Flushes a stream and turns its state afterwards into yes or no.
 */
#include "cli/tool_output.h"

namespace volandra {

bool OutputHolds(std::ostream& out) {
  return static_cast<bool>(out.flush());
}

}  // namespace volandra
