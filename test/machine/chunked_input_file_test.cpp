/*
 * Reads the same texts through ReadLine's two forms, one giving views and one copies, and expects
 * equal lines and an equal final result wherever the chunks are cut. A small subclass supplies the
 * chunks from a string, a helper reads until something other than a line comes back, and the test
 * runs each case in both forms.
 */
#include "machine/chunked_input_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volandra {
namespace {

// Hands out the text in chunks of the given sizes, the rest in one.
class PiecesFile : public ChunkedInputFile {
 public:
  PiecesFile(std::string text, std::vector<std::size_t> sizes)
      : text_(std::move(text)), sizes_(std::move(sizes)) {}

 private:
  // The end is told by an empty chunk, not by the return value. With sizes {3}, "ab\r\ncd\r\n"
  // comes as "ab\r", then "\ncd\r\n", then "". substr shortens a size that is too large, and at_
  // moves by what was really taken, so it never passes the end.
  bool ReadChunk(std::string& chunk) override {
    const std::size_t size = next_ < sizes_.size() ? sizes_[next_] : text_.size() - at_;
    ++next_;
    chunk = text_.substr(at_, size);
    at_ += chunk.size();
    return true;
  }

  std::string text_;
  std::vector<std::size_t> sizes_;
  std::size_t at_ = 0;
  std::size_t next_ = 0;
};

// Every line and the result that ended the reading, read as views or as copies.
std::vector<std::string> Lines(PiecesFile& file, bool views, InputFile::Result& last) {
  std::vector<std::string> lines;
  std::string room;
  for (;;) {
    std::string_view view;
    std::string copy;
    last = views ? file.ReadLine(view, room) : file.ReadLine(copy);
    if (last != InputFile::Result::kLine) return lines;
    // A view is copied at once, before the next ReadLine can use the room again.
    lines.emplace_back(views ? std::string(view) : copy);
  }
}

TEST(ChunkedInputFileTest, ViewsAndCopiesGiveTheSameLinesWhereverTheChunksEnd) {
  // Exactly at the limit, its CR and LF not counted; the cases with one more "x" must end in
  // kTooLong.
  const std::string long_line(ChunkedInputFile::kLongestLine, 'x');
  const struct {
    const char* name;
    std::string text;
    std::vector<std::size_t> sizes;
    std::vector<std::string> lines;
    InputFile::Result last;
  } cases[] = {
      {"one chunk", "a\r\nbc\n\r\nd", {}, {"a", "bc", "", "d"}, InputFile::Result::kEnd},
      {"a line over two chunks", "abc\r\ndef\r\n", {2, 5}, {"abc", "def"}, InputFile::Result::kEnd},
      {"CR and LF in two chunks", "ab\r\ncd\r\n", {3}, {"ab", "cd"}, InputFile::Result::kEnd},
      {"the longest line", long_line + "\r\nz", {}, {long_line, "z"}, InputFile::Result::kEnd},
      {"a line too long in one chunk", "a\n" + long_line + "x\nz\n", {}, {"a"},
       InputFile::Result::kTooLong},
      {"a line too long over chunks", "a\n" + long_line + "x\nz\n", {10, 100}, {"a"},
       InputFile::Result::kTooLong},
  };
  for (const auto& c : cases) {
    for (const bool views : {false, true}) {
      // A new file for each form, as reading uses it up.
      PiecesFile file(c.text, c.sizes);
      InputFile::Result last;
      EXPECT_EQ(Lines(file, views, last), c.lines) << c.name << (views ? " as views" : "");
      EXPECT_EQ(last, c.last) << c.name;
      std::string room;
      std::string_view after;
      // After the end or a line too long, nothing more is read.
      EXPECT_NE(file.ReadLine(after, room), InputFile::Result::kLine) << c.name;
    }
  }
}

}  // namespace
}  // namespace volandra
