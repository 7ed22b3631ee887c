#include "web/web_paths.h"

#include "machine/drive_paths.h"

namespace volandra {

std::optional<std::filesystem::path> ResolveWebPath(std::string_view typed_path,
                                                    const std::filesystem::path& sample_folder,
                                                    const std::filesystem::path& stored_folder) {
  const TypedPath path = SplitTypedPath(typed_path);
  std::filesystem::path folder = stored_folder;
  switch (path.start) {
    case PathStart::kDrive:
      if (path.drive != 'A' && path.drive != 'B') return std::nullopt;
      if (path.drive == 'A') folder = sample_folder;
      break;
    // The page has no folders but its drives: the home, the root and the current folder are B:.
    case PathStart::kHome:
    case PathStart::kRoot:
    case PathStart::kCurrentFolder:
      break;
  }
  return PathBelow(folder, path);
}

}  // namespace volandra
