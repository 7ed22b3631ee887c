#include "exams/output_target.h"

namespace volandra {

bool OutputTarget::CloseFile() {
  const bool written = file_->Write(layout_.TakeOutput()) && file_->Commit();
  file_.reset();
  return written;
}

}  // namespace volandra
