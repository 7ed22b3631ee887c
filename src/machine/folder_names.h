#pragma once
// Names typed as on the PC, where case does not count, found among the files of a host folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace volandra {

// The entry of `folder` named `name`: the exact name when it exists, else the first (in sorted
// order) that differs only in case, else `name` itself.
std::filesystem::path MatchName(const std::filesystem::path& folder, const std::string& name);

// `rest` (names parted by "\" or "/") below `folder`, each name matched as MatchName does.
std::filesystem::path MatchComponents(std::filesystem::path folder, std::string_view rest);

}  // namespace volandra
