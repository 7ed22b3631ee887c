#pragma once
// The drives over the host's file system.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/drives.h"
#include "machine/folder_names.h"

namespace volandra {

struct DriveMap {
  // The folders of each drive letter A to Z, searched in order when reading; writes go to the
  // first. A letter without folders is no drive.
  std::array<std::vector<std::filesystem::path>, 26> folders;
  // Where relative host paths start, and what "~" stands for.
  std::filesystem::path current_folder;
  std::filesystem::path home_folder;
  // --check reads "-" as standard input, and pipes and devices such as /dev/stdin; the screens
  // read regular files only, so that a typed name never leaves them waiting.
  bool tools_reading = false;
};

// A: the current folder, then the sample tests (installed, else the source tree's); B: the
// current folder; "~" is $HOME.
DriveMap DefaultDriveMap();
// Applies "X=DIR" (any letter, either case): drive X is DIR alone, "~" expanded as in typed
// paths. False when malformed.
bool ApplyDriveOption(DriveMap& map, std::string_view option);

// The drives over the host's file system.
class HostDrives : public Drives {
 public:
  explicit HostDrives(DriveMap map) : map_(std::move(map)) {}
  // After nothing, errno says why (ENOENT, EACCES, EISDIR, ENOTSUP for a pipe or device, ...).
  std::unique_ptr<InputFile> OpenForReading(std::string_view typed_path) override;
  std::unique_ptr<OutputFile> CreateFile(std::string_view typed_path) override;
  const DriveMap& map() const { return map_; }
  // From now on each folder is read once to find names that differ in case: for a tool that
  // opens many files in a row and writes none.
  void ReadFoldersOnce() { listings_.emplace(); }

 private:
  // The host paths a typed path may stand for, in the order they are tried.
  std::vector<std::filesystem::path> Candidates(std::string_view typed_path) const;
  FolderListings* Listings() const { return listings_ ? &*listings_ : nullptr; }

  DriveMap map_;
  unsigned temporary_count_ = 0;
  mutable std::optional<FolderListings> listings_;
};

}  // namespace volandra
