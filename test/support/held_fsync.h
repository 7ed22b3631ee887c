#pragma once
// The test's side of the preloaded fsync hold (support/preload/held_fsync.cpp): the program is
// held at the fsync of one exam file's temporary file, the test learns it without polling, sends
// its signal, and may let the program go on.

#include <chrono>
#include <filesystem>
#include <string>

namespace volandra {

class HeldFsync {
 public:
  // Holds at the exam file `exam_file` (such as "AL_M.EXM"); the FIFOs live in `folder`.
  HeldFsync(const std::filesystem::path& folder, const std::string& exam_file);
  ~HeldFsync();
  HeldFsync(const HeldFsync&) = delete;
  HeldFsync& operator=(const HeldFsync&) = delete;

  // The command prefix (env ...) that runs a program with the hold.
  std::string Command(const std::string& binary) const;
  // Waits until the program is held; false after the limit (it never got there).
  bool WaitHeld(std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
  // Lets the held program go on.
  void Release() const;

 private:
  std::filesystem::path folder_;
  std::string exam_file_;
  int reached_ = -1;
};

}  // namespace volandra
