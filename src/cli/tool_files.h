#pragma once
// What the tools that write files share: where a file goes, and a file written whole.

#include <string>
#include <string_view>

#include "machine/drives.h"
#include "machine/outcome.h"

namespace volandra {

// The folder or drive as the start of a typed path ("out" gives "out/"; "", "B:" and "out/"
// stay as they are).
std::string OutputPlace(const std::string& folder);

// What the last failed call of the drives met (errno), in words.
std::string FailureCause();

// Writes the file under a temporary name and puts it in place of any file of its name, or
// leaves the folder as it was; the failure's words begin with the path.
Outcome<> WriteWholeFile(Drives& drives, const std::string& path, std::string_view bytes);

}  // namespace volandra
