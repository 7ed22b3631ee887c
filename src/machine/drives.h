#pragma once
// The drives of the emulated PC. A typed path that begins with a letter and ":" names a drive,
// which maps to one or more host folders searched in turn; the rest of such a path uses
// backslashes as separators and matches names without regard to case. Any other path is a host
// path, used as typed after "~" expansion. Every host follows the rules of drive_paths.h.

#include <memory>
#include <string>
#include <string_view>

namespace volandra {

// A text file open for reading, line by line.
class InputFile {
 public:
  // kTooLong: the next line is longer than a reader takes; like kError, nothing more is read,
  // unless the reader passes over that line with SkipTooLongLine.
  enum class Result { kLine, kEnd, kTooLong, kError };
  virtual ~InputFile() = default;
  // The next line without its CR LF or LF ending.
  virtual Result ReadLine(std::string& line) = 0;
  // The same as a view, valid until the next read, into `room` or into the file's own bytes.
  virtual Result ReadLine(std::string_view& line, std::string& room) {
    const Result result = ReadLine(room);
    line = room;
    return result;
  }
  // After kTooLong: the next read gives the line after the long one.
  virtual void SkipTooLongLine() = 0;
};

// A file being written. It takes the place of any file of its name only on Commit, all at once;
// a file dropped without Commit leaves the old one as it was. After a false, errno says why.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual bool Write(std::string_view bytes) = 0;
  // Puts what was written on the disk under a name of its own, so that a Commit that follows
  // has nothing left to fail but the change of name; Commit does it when it was not done.
  // Files that cannot fail after their writes have nothing to do here.
  virtual bool Finish() { return true; }
  virtual bool Commit() = 0;
};

class Drives {
 public:
  virtual ~Drives() = default;
  // Nothing when the file cannot be opened: no such drive, missing, a folder, no permission.
  virtual std::unique_ptr<InputFile> OpenForReading(std::string_view typed_path) = 0;
  // Nothing when no file can be made there (errno says why); the folder must exist.
  virtual std::unique_ptr<OutputFile> CreateFile(std::string_view typed_path) = 0;
};

}  // namespace volandra
