/*
 * Joins chunks into lines, so a line may span several of them. buffer_ and next_ hold the unread
 * rest between calls, and failed_, once set, makes later reads return kError.
 */
#include "machine/chunked_input_file.h"

#include <algorithm>

namespace volandra {
namespace {

InputFile::Result Finish(std::string& line) {
  // The CR goes before the length is checked, so it does not count towards kLongestLine.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line.size() > ChunkedInputFile::kLongestLine ? InputFile::Result::kTooLong
                                                      : InputFile::Result::kLine;
}

}  // namespace

InputFile::Result ChunkedInputFile::ReadLine(std::string& line) {
  line.clear();
  for (;;) {
    if (failed_) return Result::kError;
    if (next_ == buffer_.size()) {
      next_ = 0;
      failed_ = !ReadChunk(buffer_);
      if (failed_) return Result::kError;
      // A last line without an ending is handed out first; kEnd follows when the next call gets
      // another empty chunk.
      if (buffer_.empty()) return line.empty() ? Result::kEnd : Ended(line);
    }
    const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(next_);
    const auto newline = std::find(begin, buffer_.end(), '\n');
    line.append(begin, newline);
    next_ = static_cast<std::size_t>(newline - buffer_.begin());
    // One more for the CR of a CR LF ending.
    if (line.size() > kLongestLine + 1) return Ended(line);
    if (newline != buffer_.end()) {
      ++next_;
      return Ended(line);
    }
  }
}

InputFile::Result ChunkedInputFile::Ended(std::string& line) {
  const Result result = Finish(line);
  if (result == Result::kTooLong) failed_ = true;
  return result;
}

}  // namespace volandra
