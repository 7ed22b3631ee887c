/*
 * Cuts a file's chunks into lines. One ReadLine gathers a line in the caller's string, across as
 * many chunks as it takes; the other hands out a view of the buffer when the line's LF is already
 * there, and otherwise falls back on the first. Both share the buffer and next_, the first byte
 * not yet handed out.
 */
#include "machine/chunked_input_file.h"

#include <cstring>

namespace volandra {
namespace {

// The CR goes before the length is checked, so a line of exactly kLongestLine bytes passes with
// either ending.
InputFile::Result Finish(std::string& line) {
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
      if (buffer_.empty()) return line.empty() ? Result::kEnd : Ended(line, true);
    }
    const char* begin = buffer_.data() + next_;
    const char* end = buffer_.data() + buffer_.size();
    const void* found = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
    const char* newline = found != nullptr ? static_cast<const char*>(found) : end;
    // Without an LF, next_ moves to the chunk's end and the next round reads another; with one, it
    // moves past the LF and reading resumes there.
    if (skipping_) {
      skipping_ = newline == end;
      next_ = static_cast<std::size_t>(newline - buffer_.data()) + (skipping_ ? 0 : 1);
      continue;
    }
    line.append(begin, newline);
    next_ = static_cast<std::size_t>(newline - buffer_.data());
    // One more for the CR of a CR LF ending.
    if (line.size() > kLongestLine + 1) return Ended(line, false);
    if (newline != end) {
      ++next_;
      return Ended(line, true);
    }
  }
}

InputFile::Result ChunkedInputFile::ReadLine(std::string_view& line, std::string& room) {
  if (!failed_ && next_ < buffer_.size()) {
    const char* begin = buffer_.data() + next_;
    const std::size_t rest = buffer_.size() - next_;
    if (const void* found = std::memchr(begin, '\n', rest); found != nullptr) {
      line = std::string_view(begin,
                              static_cast<std::size_t>(static_cast<const char*>(found) - begin));
      // Advanced before the CR is cut off, while the size still counts it: "ab", CR, LF moves
      // next_ by 3 + 1.
      next_ += line.size() + 1;
      if (line.ends_with('\r')) line.remove_suffix(1);
      if (line.size() <= kLongestLine) return Result::kLine;
      failed_ = true;
      too_long_ = true;
      return Result::kTooLong;
    }
  }
  const Result result = ReadLine(room);
  line = room;
  return result;
}

InputFile::Result ChunkedInputFile::Ended(std::string& line, bool whole) {
  const Result result = Finish(line);
  if (result == Result::kTooLong) {
    failed_ = true;
    too_long_ = true;
    skipping_ = !whole;
  }
  return result;
}

void ChunkedInputFile::SkipTooLongLine() {
  // A failed read leaves too_long_ unset, so its error stays for good.
  if (!too_long_) return;
  too_long_ = false;
  failed_ = false;
}

}  // namespace volandra
