/*
 * Bytes gather in a fixed buffer and go out through WriteAllWithin when it is full, on a flush and
 * at Finish. A failed write leaves its words in failure_. After that, Drain drops what has
 * gathered and reports failure, so Finish returns the first reason.
 */
#include "host/descriptor_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace volandra {

DescriptorStream::Buffer::Buffer(int fd, std::string name, std::string what,
                                 std::chrono::milliseconds time)
    : fd_(fd), name_(std::move(name)), what_(std::move(what)), time_(time) {
  setp(bytes_.data(), bytes_.data() + bytes_.size());
}

bool DescriptorStream::Buffer::Drain() {
  const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Resetting the pointers leaves the bytes themselves in place, so pending can still be read for
  // the write below.
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  if (!failure_.empty()) return false;
  if (pending.empty()) return true;
  const Deadline deadline =
      time_.count() > 0 ? std::chrono::steady_clock::now() + time_ : kNoDeadline;
  const Outcome<> written = WriteAllWithin(fd_, pending, name_, what_, deadline);
  if (!written) failure_ = written.words();
  return written.ok();
}

DescriptorStream::Buffer::int_type DescriptorStream::Buffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // An eof here asks only for a flush, and returning eof would mean failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorStream::Buffer::sync() {
  return Drain() ? 0 : -1;
}

DescriptorStream::DescriptorStream(int fd, std::string name, std::string what,
                                   std::chrono::milliseconds time, bool owned)
    : std::ostream(nullptr), buffer_(fd, std::move(name), std::move(what), time), owned_(owned) {
  // The base is built before buffer_, so it starts without one; attaching it also clears the bad
  // state that a null buffer sets.
  rdbuf(&buffer_);
}

DescriptorStream::DescriptorStream(int fd, std::string name)
    : DescriptorStream(fd, std::move(name), "the output", std::chrono::milliseconds(0), false) {}

DescriptorStream::~DescriptorStream() {
  if (!finished_) Finish();
}

std::string DescriptorStream::Finish() {
  if (finished_) return buffer_.failure();
  finished_ = true;
  flush();
  std::string failure = buffer_.failure();
  // close runs even after a failed write, but its error does not replace the earlier reason.
  if (owned_ && close(buffer_.fd()) != 0 && failure.empty()) {
    failure = "cannot write to " + buffer_.name() + ": " + std::strerror(errno);
  }
  return failure;
}

}  // namespace volandra
