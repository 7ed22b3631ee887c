#pragma once
// An input file read in chunks and handed out line by line, as both hosts' files are.

#include <cstddef>
#include <string>

#include "machine/drives.h"

namespace volandra {

class ChunkedInputFile : public InputFile {
 public:
  // Lines end with LF or CR LF; the last may have no ending. A line longer than kLongestLine is
  // kTooLong, so that one endless line cannot exhaust the memory; then every read is kError
  // until SkipTooLongLine, after which the rest of that line is passed over unkept.
  Result ReadLine(std::string& line) final;
  // A line that lies within one chunk is handed out without a copy.
  Result ReadLine(std::string_view& line, std::string& room) final;
  void SkipTooLongLine() final;

  static constexpr std::size_t kLongestLine = 64 * 1024;

 protected:
  // Puts the next chunk into `chunk`, empty at the end of the file; false on a read failure.
  virtual bool ReadChunk(std::string& chunk) = 0;

 private:
  // `whole`: the line's end was read too.
  Result Ended(std::string& line, bool whole);

  std::string buffer_;
  std::size_t next_ = 0;
  bool failed_ = false;
  bool too_long_ = false;
  // The rest of a too-long line is being passed over.
  bool skipping_ = false;
};

}  // namespace volandra
