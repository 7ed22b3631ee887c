#pragma once
// A test file's lines as the reader takes them: numbered from 1, in CP437, without the blanks and
// tabs at either end. The loader and the teacher's check read through it, so both see one text.

#include <cstddef>
#include <string>
#include <string_view>

#include "machine/drives.h"

namespace volandra {

class TestFileLines {
 public:
  explicit TestFileLines(InputFile& file) : file_(file) {}

  // Moves to the next line; false at the end of the file or when it cannot be read on.
  bool Next();

  // The line without blanks or tabs at either end.
  std::string_view Text() const { return text_; }
  // The whole line, as CP437 (a UTF-8 mark before line 1 dropped).
  std::string_view Whole() const { return whole_; }
  // The line holds a tab somewhere; else its text needs no ExpandTabs.
  bool HasTab() const { return has_tab_; }
  int Number() const { return number_; }
  // The bytes of Text() of every line so far.
  std::size_t TextBytes() const { return text_bytes_; }

  // The file has been read to its end.
  bool Ended() const { return ended_; }
  bool Failed() const { return !failure_.empty(); }
  // Why the reading stopped short, in an error's words.
  const std::string& StopReason() const { return failure_; }

 private:
  InputFile& file_;
  std::string read_;
  std::string converted_;
  std::string_view whole_;
  std::string_view text_;
  bool has_tab_ = false;
  int number_ = 0;
  std::size_t text_bytes_ = 0;
  bool ended_ = false;
  std::string failure_;
};

}  // namespace volandra
