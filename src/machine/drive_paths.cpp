#include "machine/drive_paths.h"

#include <algorithm>

#include "machine/ascii.h"

namespace volandra {

TypedPath SplitTypedPath(std::string_view typed) {
  if (typed.size() >= 2 && IsAsciiLetter(typed[0]) && typed[1] == ':') {
    return {PathStart::kDrive, UpperAscii(typed[0]), typed.substr(2)};
  }
  // As a shell takes them.
  if (typed == "~" || typed.starts_with("~/")) {
    return {PathStart::kHome, 0, typed.substr(std::min<std::size_t>(2, typed.size()))};
  }
  if (typed.starts_with('/')) {
    return {PathStart::kRoot, 0,
            typed.substr(std::min(typed.find_first_not_of('/'), typed.size()))};
  }
  return {PathStart::kCurrentFolder, 0, typed};
}

std::filesystem::path PathBelow(const std::filesystem::path& folder, const TypedPath& path,
                                FolderListings* listings) {
  if (path.start == PathStart::kDrive) return MatchComponents(folder, path.rest, listings);
  const std::filesystem::path below = folder / std::filesystem::path(path.rest);
  if (!below.has_filename()) return below;
  return MatchName(below.parent_path(), below.filename().string(), listings);
}

}  // namespace volandra
