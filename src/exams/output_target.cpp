/*
 * Ends an exam file: both methods write out the remaining text first, and CloseFile also commits
 * the finished file.
 */
#include "exams/output_target.h"

#include <cerrno>

namespace volandra {

bool OutputTarget::CloseFile() {
  std::unique_ptr<OutputFile> file = FinishFile();
  return file != nullptr && file->Commit();
}

std::unique_ptr<OutputFile> OutputTarget::FinishFile() {
  Write();
  std::unique_ptr<OutputFile> file = std::move(file_);
  if (written_ && file->Finish()) return file;
  // Destroying the file can change errno, which the caller reads.
  const int cause = errno;
  file.reset();  // removes the temporary file
  errno = cause;
  return nullptr;
}

}  // namespace volandra
