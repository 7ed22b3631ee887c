#pragma once
// The first failed write of a part that writes on a thread of its own (the WAV file, written by
// the sound player), kept for the end of the run, when the entry point tells it. Thread-safe.

#include <mutex>
#include <string>

namespace volandra {

class WriteFailure {
 public:
  // Keeps `words` unless a failure was noted before.
  void Note(const std::string& words);
  // Empty while nothing failed.
  std::string Words() const;

 private:
  mutable std::mutex mutex_;
  std::string words_;
};

}  // namespace volandra
