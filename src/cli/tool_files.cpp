/*
 * Joins output paths and writes files in three stages (create, write and finish, commit), where
 * the first stage to fail ends the work with the path and the words for errno.
 */
#include "cli/tool_files.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "machine/shown_text.h"

namespace volandra {

std::string OutputPlace(const std::string& folder) {
  if (folder.empty() || folder.ends_with('/') || folder.ends_with('\\') || folder.ends_with(':')) {
    return folder;
  }
  return folder + "/";
}

std::string FailureCause() {
  return std::strerror(errno);
}

Outcome<> WriteWholeFile(Drives& drives, const std::string& path, std::string_view bytes) {
  std::unique_ptr<OutputFile> file = drives.CreateFile(path);
  if (file == nullptr) {
    return Failure{ShownName(path) + ": the file cannot be created: " + FailureCause()};
  }
  if (!file->Write(bytes) || !file->Finish()) {
    // The cause is taken before the reset, since removing the temporary file can itself change
    // errno and hide why the write failed.
    const std::string cause = FailureCause();
    file.reset();  // removes the temporary file
    return Failure{ShownName(path) + ": the file cannot be written: " + cause};
  }
  if (!file->Commit())
    return Failure{ShownName(path) + ": the file cannot be put in place: " + FailureCause()};
  return {};
}

}  // namespace volandra
