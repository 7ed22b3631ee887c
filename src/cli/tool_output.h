#pragma once
// The tools' standard output, checked as they go: a reader that went away (`| head -1`) or a full
// disk stops a tool at once instead of letting it work on unseen.

#include <ostream>

namespace volandra {

// Whether what was written to `out` so far has reached it; flushes it to find out. A tool stops
// at the first false, and the entry point then says why and exits 1.
bool OutputHolds(std::ostream& out);

}  // namespace volandra
