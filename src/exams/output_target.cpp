#include "exams/output_target.h"

namespace volandra {

void OutputTarget::EndLine() {
  layout_.EndLine();
  if (file_ != nullptr) WriteOut();
}

void OutputTarget::WriteOut() {
  const std::string bytes = layout_.TakeOutput();
  if (!failed_ && !bytes.empty() && !file_->Write(bytes)) failed_ = true;
}

bool OutputTarget::CloseFile() {
  WriteOut();
  if (failed_ || !file_->Commit()) failed_ = true;
  file_.reset();
  return !failed_;
}

}  // namespace volandra
