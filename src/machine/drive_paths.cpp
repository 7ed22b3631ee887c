#include "machine/drive_paths.h"

#include <algorithm>

#include "machine/ascii.h"

namespace volandra {
namespace {

// The names after the slashes that lead them, so that the rest never starts again at the root.
std::string_view AfterSlashes(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of('/'), text.size()));
}

}  // namespace

TypedPath SplitTypedPath(std::string_view typed) {
  if (typed.size() >= 2 && IsAsciiLetter(typed[0]) && typed[1] == ':') {
    return {PathStart::kDrive, UpperAscii(typed[0]), typed.substr(2)};
  }
  // As a shell takes them: "~//x" is x in the home folder.
  if (typed == "~" || typed.starts_with("~/")) {
    return {PathStart::kHome, 0, AfterSlashes(typed.substr(1))};
  }
  if (typed.starts_with('/')) return {PathStart::kRoot, 0, AfterSlashes(typed)};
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
