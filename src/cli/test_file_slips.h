#pragma once
// The slips of a hand that a test file loads with, though they change what its forms show and
// their keys: an empty line, a missing choice, a question line without its backslash, a count
// that does not match, a first line saved from a spreadsheet, notes that are never read. The
// reader follows the format and cannot tell them; here each is told at the line where it most
// likely is, as a warning.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exams/tst_file.h"

namespace volandra {

class TestFileSlips {
 public:
  // Each line in turn, line 1 included: those the reader reads, then those after its last
  // question (`past_last`).
  void Line(const TestFileLines& lines, bool past_last);
  // The warnings, in the order of the lines, once the file has been read: `to_end` when every
  // line has been seen.
  std::vector<TestFileProblem> Finish(bool to_end);

 private:
  // A run of question lines and the choices after it, up to the next question line.
  struct Block {
    int first_line = 0;
    bool has_text = false;
    int choices = 0;
    // The line of the choice after the question's last.
    int line_past_choices = 0;
    // An empty choice or a second copy of one, which may be the line too many, was told.
    bool extra_told = false;
  };
  void FirstLine(std::string_view line);
  void Choice(int line, std::string_view text);
  void EndBlock();
  void CountBlock(const Block& block);
  void Warn(int line, std::string words);

  std::vector<TestFileProblem> warnings_;
  // The counts of line 1; 0 choices when it does not give them.
  int question_count_ = 0;
  int choice_count_ = 0;
  // The reader's question: the count of its choices so far, and the text of those kept to find
  // the same one again (a second copy is not kept).
  int choices_read_ = 0;
  std::string kept_text_;
  // An open table of the kept choices by key, over twice as large as the most choices a question
  // has.
  struct Slot {
    std::uint64_t serial = 0;
    std::uint64_t key = 0;
    int line = 0;
    // The choice's place in kept_text_.
    std::size_t at = 0;
    std::size_t size = 0;
  };
  static constexpr int kSlotBits = 6;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  static_assert(kSlots > 2 * kMostChoices);
  std::array<Slot, kSlots> slots_{};
  // The reader's question, counted from 1.
  std::uint64_t question_serial_ = 1;
  // The last question whose choice was told to be the same as another.
  std::uint64_t same_told_ = 0;
  Block block_;
  // A block with too few choices, judged once the next one is known.
  Block short_;
  bool short_pending_ = false;
  int questions_held_ = 0;
  bool saw_question_line_ = false;
  // The first line after the last question, and the first of those that holds text, and the count
  // from there on.
  int past_last_from_ = 0;
  int first_unread_ = 0;
  int unread_lines_ = 0;
};

}  // namespace volandra
