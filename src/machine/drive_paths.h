#pragma once
// The rules of a typed path, the same on every host. A letter and ":" name a drive; after them
// "\" or "/" part the names, and each name is matched without regard to case. Any other path is
// the host's own: "~" or "~/..." starts at the home folder, "/..." at the root, anything else at
// the current folder; its folders stand as typed and only its file name is matched without
// regard to case. Each host says which folders a drive, the home, the root and the current folder
// stand for.

#include <filesystem>
#include <string_view>

#include "machine/folder_names.h"

namespace volandra {

enum class PathStart { kDrive, kHome, kRoot, kCurrentFolder };

struct TypedPath {
  PathStart start = PathStart::kCurrentFolder;
  // 'A' to 'Z' when the path names a drive.
  char drive = 0;
  // What follows the start (a view into the typed text): the names below the folder it stands
  // for.
  std::string_view rest;
};

TypedPath SplitTypedPath(std::string_view typed);

// The host file that `path` names below `folder`, the folder its start stands for. With
// `listings`, each folder is read once.
std::filesystem::path PathBelow(const std::filesystem::path& folder, const TypedPath& path,
                                FolderListings* listings = nullptr);

}  // namespace volandra
