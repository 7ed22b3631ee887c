#pragma once
// The drives in the page: A: is the folder of sample tests that comes with the site (read only), B: is
// the folder kept in the browser's storage (IndexedDB), which is also where other paths start.
// Names match without regard to case; B:'s storage is told of every committed file. Files are
// written in kWritingFolder, which the page neither lists nor keeps, and moved onto B: whole.

#include <memory>
#include <string_view>

#include "machine/drives.h"

namespace volandra {

inline constexpr const char* kSampleFolder = "/A";
inline constexpr const char* kStoredFolder = "/B";
inline constexpr const char* kWritingFolder = "/writing";

class WebDrives : public Drives {
 public:
  std::unique_ptr<InputFile> OpenForReading(std::string_view typed_path) override;
  std::unique_ptr<OutputFile> CreateFile(std::string_view typed_path) override;

 private:
  unsigned temporary_count_ = 0;
};

}  // namespace volandra
