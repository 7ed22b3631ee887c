#pragma once
// The drives of the emulated PC. A typed path that begins with a letter and ":" names a drive,
// which maps to one or more host folders searched in turn; the rest of such a path uses
// backslashes as separators and matches names without regard to case. Any other path is a host
// path, used as typed after "~" expansion.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace volandra {

// A text file open for reading, line by line.
class InputFile {
 public:
  enum class Result { kLine, kEnd, kError };
  virtual ~InputFile() = default;
  // The next line without its CR LF or LF ending.
  virtual Result ReadLine(std::string& line) = 0;
};

// A file being written. It takes the place of any file of its name only on Commit, all at once;
// a file dropped without Commit leaves the old one as it was.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual bool Write(std::string_view bytes) = 0;
  virtual bool Commit() = 0;
};

class Drives {
 public:
  virtual ~Drives() = default;
  // Nothing when the file cannot be opened: no such drive, missing, a folder, no permission.
  virtual std::unique_ptr<InputFile> OpenForReading(std::string_view typed_path) = 0;
  // Nothing when no file can be made there; the folder must exist.
  virtual std::unique_ptr<OutputFile> CreateFile(std::string_view typed_path) = 0;
};

struct DriveMap {
  // The folders of each drive letter A to Z, searched in order when reading; writes go to the
  // first. A letter without folders is no drive.
  std::array<std::vector<std::filesystem::path>, 26> folders;
  // Where relative host paths start, and what "~" stands for.
  std::filesystem::path current_folder;
  std::filesystem::path home_folder;
};

// A: the current folder, then the sample tests (installed, else the source tree's); B: the
// current folder; "~" is $HOME.
DriveMap DefaultDriveMap();
// Applies "X=DIR" (any letter, either case): drive X is DIR alone. False when malformed.
bool ApplyDriveOption(DriveMap& map, std::string_view option);

// The drives over the host's file system.
class HostDrives : public Drives {
 public:
  explicit HostDrives(DriveMap map) : map_(std::move(map)) {}
  std::unique_ptr<InputFile> OpenForReading(std::string_view typed_path) override;
  std::unique_ptr<OutputFile> CreateFile(std::string_view typed_path) override;
  const DriveMap& map() const { return map_; }

 private:
  // The host paths a typed path may stand for, in the order they are tried.
  std::vector<std::filesystem::path> Candidates(std::string_view typed_path) const;

  DriveMap map_;
  unsigned temporary_count_ = 0;
};

}  // namespace volandra
