#pragma once
// An output stream over a file descriptor that keeps the reason its first write failed (stdio
// and the standard streams keep only that something failed). Each write ends within the time
// given, so a FIFO whose reader stops reading holds the program no longer than that; after a
// failure the stream is bad and writes nothing more.

#include <array>
#include <chrono>
#include <ostream>
#include <streambuf>
#include <string>

#include "host/bounded_file.h"

namespace volandra {

class DescriptorStream : public std::ostream {
 public:
  // `name` and `what` word a failure ("cannot write to NAME: reason"); `time` bounds each
  // write, none for a blocking descriptor whose reader may rightly wait (a pager). The stream
  // owns `fd` when `owned`, and closes it last.
  DescriptorStream(int fd, std::string name, std::string what,
                   std::chrono::milliseconds time, bool owned);
  DescriptorStream(int fd, std::string name);
  ~DescriptorStream() override;
  DescriptorStream(const DescriptorStream&) = delete;
  DescriptorStream& operator=(const DescriptorStream&) = delete;

  // Flushed and, when owned, closed; empty when every byte arrived, otherwise the reason of the
  // first failure.
  std::string Finish();

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer(int fd, std::string name, std::string what, std::chrono::milliseconds time);
    const std::string& failure() const { return failure_; }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    bool Drain();

    int fd_;
    std::string name_;
    std::string what_;
    std::chrono::milliseconds time_;
    std::string failure_;
    std::array<char, 65536> bytes_;
  };

  Buffer buffer_;
  bool owned_;
  bool finished_ = false;
};

}  // namespace volandra
