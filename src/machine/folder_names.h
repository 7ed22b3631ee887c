#pragma once
// Names typed as on the PC, where case does not count, found among the files of a host folder.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace volandra {

// The names of each folder read once, for many look-ups in a row while nothing is written (a
// check of many files), where a folder of thousands would otherwise be read for every name.
class FolderListings {
 public:
  // The first entry of `folder` (in sorted order) named `name` without regard to case, or
  // nothing.
  const std::string* FindIgnoringCase(const std::filesystem::path& folder, const std::string& name);

 private:
  // Per folder: each name in capitals, with the first entry that spells it.
  std::map<std::filesystem::path, std::map<std::string, std::string>> folders_;
};

// The entry of `folder` named `name`: the exact name when it exists, else the first (in sorted
// order) that differs only in case, else `name` itself. With `listings`, a folder is read once.
std::filesystem::path MatchName(const std::filesystem::path& folder, const std::string& name,
                                FolderListings* listings = nullptr);

// `rest` (names parted by "\" or "/") below `folder`, each name matched as MatchName does.
std::filesystem::path MatchComponents(std::filesystem::path folder, std::string_view rest,
                                      FolderListings* listings = nullptr);

}  // namespace volandra
