/*
 * A mutex guards the words, and Words hands out a copy made under it.
 */
#include "host/write_failure.h"

namespace volandra {

void WriteFailure::Note(const std::string& words) {
  const std::lock_guard lock(mutex_);
  if (words_.empty()) words_ = words;
}

std::string WriteFailure::Words() const {
  const std::lock_guard lock(mutex_);
  return words_;
}

}  // namespace volandra
