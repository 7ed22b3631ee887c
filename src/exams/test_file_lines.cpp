#include "exams/test_file_lines.h"

#include "console/string_helpers.h"
#include "exams/file_text.h"
#include "machine/chunked_input_file.h"

namespace volandra {

static_assert(ChunkedInputFile::kLongestLine == 65536, "the too-long words name the length");

bool TestFileLines::Next() {
  std::string_view line;
  const InputFile::Result result = file_.ReadLine(line, read_);
  if (result == InputFile::Result::kTooLong) {
    // The line is there, at its own number, though it is not read.
    ++number_;
    failure_ = "line " + NumberText(number_) + " is longer than 65,536 characters.";
  } else if (result == InputFile::Result::kError) {
    failure_ = "the file cannot be read after this line.";
  } else if (result == InputFile::Result::kEnd) {
    ended_ = true;
  }
  if (result != InputFile::Result::kLine) return false;
  ++number_;
  if (number_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);  // a UTF-8 mark
  // Most lines are plain ASCII, the same in both readings: they are taken as they stand.
  if (IsPlainText(line)) {
    whole_ = line;
    has_tab_ = false;
  } else {
    FileTextToCp437(line, converted_);
    whole_ = converted_;
    has_tab_ = whole_.find('\t') != std::string_view::npos;
  }
  // Editors leave either at a line's ends.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  text_ = whole_;
  while (!text_.empty() && blank(text_.front())) text_.remove_prefix(1);
  while (!text_.empty() && blank(text_.back())) text_.remove_suffix(1);
  text_bytes_ += text_.size();
  return true;
}

}  // namespace volandra
