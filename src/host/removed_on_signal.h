#pragma once
// Files that an ending signal removes before the process ends: the temporary files of writes
// under way, which nothing could remove afterwards. Removal is async-signal-safe, so the signal
// handlers can do it on their way out.

#include <filesystem>

namespace volandra {

class RemovedOnSignal {
 public:
  // Marks the file. At most kMostFiles are marked at a time; beyond that a file is not removed.
  explicit RemovedOnSignal(const std::filesystem::path& path);
  // The mark goes: the file has been put in place or removed already.
  ~RemovedOnSignal() { Release(); }
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

  void Release();

  // The 26 forms of a --make-exams run wait together to take their places.
  static constexpr int kMostFiles = 32;

 private:
  int slot_ = -1;
};

// Removes every marked file; for signal handlers, whose process ends next.
void RemoveMarkedFiles();

}  // namespace volandra
