#include "cli/test_file_slips.h"

#include <algorithm>
#include <cstring>

#include "console/string_helpers.h"
#include "machine/ascii.h"

namespace volandra {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsWholeNumber(std::string_view field) {
  field = WithoutBlanks(field);
  return !field.empty() && std::all_of(field.begin(), field.end(), IsAsciiDigit);
}

// Eight bytes of the text from `at` (or its last eight), each with the bit that tells a small
// letter from a capital set.
std::uint64_t FoldedWord(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  if (text.size() >= 8) {
    std::memcpy(&word, text.data() + std::min(at, text.size() - 8), 8);
  } else {
    std::memcpy(&word, text.data(), text.size());
  }
  return word | 0x2020202020202020;
}

// Equal for choices that are the same but for the case of their letters, and seldom for others:
// it spares comparing choices byte by byte. Choices that differ mostly differ in their length,
// their first 16 bytes or their last 8.
std::uint64_t ChoiceKey(std::string_view text) {
  return (text.size() * 0xD6E8FEB86659FD93) ^ (FoldedWord(text, 0) * 0x9E3779B97F4A7C15) ^
         (FoldedWord(text, 8) * 0xC2B2AE3D27D4EB4F) ^
         (FoldedWord(text, text.size()) * 0x165667B19E3779F9);
}

// A question line whose backslash was left out or typed as a slash.
bool LooksLikeQuestionLine(std::string_view choice) {
  return choice.find('\\') != std::string_view::npos || choice.starts_with('/');
}

std::string Ordinal(int n) {
  const int last = n % 10;
  const char* suffix = (n % 100) / 10 == 1 ? "th"
                       : last == 1         ? "st"
                       : last == 2         ? "nd"
                       : last == 3         ? "rd"
                                           : "th";
  return NumberText(n) + suffix;
}

}  // namespace

void TestFileSlips::FirstLine(std::string_view line) {
  const Outcome<TestFileHeader> header = ReadFirstLine(line);
  if (header) {
    question_count_ = header->question_count;
    choice_count_ = header->choice_count;
  }
  // What stands after the title, when it is quoted, is where separators are looked for.
  line = WithoutBlanks(line);
  const bool quoted = line.starts_with('"');
  std::string_view rest = line;
  if (quoted) {
    const std::size_t quote = line.find('"', 1);
    rest = quote == std::string_view::npos ? std::string_view() : line.substr(quote + 1);
  }
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = rest.find(',', start);
    fields.push_back(rest.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const std::size_t commas = fields.size() - 1;
  if (!quoted && fields.size() >= 3) {
    const bool counts_at_end =
        IsWholeNumber(fields[fields.size() - 1]) && IsWholeNumber(fields[fields.size() - 2]);
    // A comma of prose has a blank after it; a separator seldom does.
    const bool words_after_comma = fields[1].starts_with(' ') && !IsWholeNumber(fields[1]) &&
                                   std::any_of(fields.begin() + 2, fields.end(),
                                               [](std::string_view f) { return IsWholeNumber(f); });
    if ((commas >= 3 && counts_at_end) || words_after_comma) {
      Warn(1, "title holds a comma, so it ends after \"" + std::string(WithoutBlanks(fields[0])) +
                  "\"; put the title in quotes.");
      return;
    }
  }
  if (commas >= 3 || rest.find_first_of(";\t") != std::string_view::npos) {
    Warn(1,
         "line 1 looks like a row of a spreadsheet; it holds the title, the number of questions "
         "and the number of choices, separated by two commas.");
  }
}

void TestFileSlips::Line(const TestFileLines& lines, bool past_last) {
  const int line = lines.Number();
  if (line == 1) {
    FirstLine(lines.Text());
    return;
  }
  if (choice_count_ == 0) return;
  const std::string_view text = lines.Text();
  if (past_last) {
    if (past_last_from_ == 0) past_last_from_ = line;
    if (first_unread_ == 0 && !text.empty()) first_unread_ = line;
    if (first_unread_ != 0) ++unread_lines_;
  } else if (!text.starts_with('\\')) {
    Choice(line, text);
  }
  // A choice that looks like a question line is taken for one here, so that the questions after
  // it are not all told of again.
  const bool question_line = text.starts_with('\\') || LooksLikeQuestionLine(text);
  if (question_line) {
    saw_question_line_ = true;
    if (block_.choices > 0) {
      EndBlock();
      block_ = {};
    }
    if (!block_.has_text) {
      block_.has_text = true;
      block_.first_line = line;
    }
    return;
  }
  // The last question read ends where the reading did: what follows it is not its own.
  if (past_last && block_.first_line < past_last_from_) return;
  ++block_.choices;
  if (block_.first_line == 0) block_.first_line = line;
  if (block_.choices == choice_count_ + 1) block_.line_past_choices = line;
}

void TestFileSlips::Choice(int line, std::string_view text) {
  if (choices_read_ == choice_count_) {
    choices_read_ = 0;
    kept_text_.clear();
    ++question_serial_;
  }
  ++choices_read_;
  if (text.empty()) {
    block_.extra_told = true;
    Warn(line, "choice is empty: an empty line is read as a choice.");
  } else if (LooksLikeQuestionLine(text)) {
    Warn(line, "choice looks like a question line, which starts with \\.");
  }
  // The choices of the question so far, by their keys: slots of an earlier question are stale.
  const std::uint64_t key = ChoiceKey(text);
  std::size_t slot = key >> (64 - kSlotBits);
  for (; slots_[slot].serial == question_serial_; slot = (slot + 1) % kSlots) {
    if (slots_[slot].key != key) continue;
    const Slot& earlier = slots_[slot];
    if (SameIgnoringCase(std::string_view(kept_text_).substr(earlier.at, earlier.size), text)) {
      block_.extra_told = true;
      // Once a question: a test of one choice copied down would tell every line of it.
      if (same_told_ != question_serial_) {
        Warn(line, "choice is the same as the choice at line " + NumberText(earlier.line) + ".");
        same_told_ = question_serial_;
      }
      return;
    }
  }
  slots_[slot] = {question_serial_, key, line, kept_text_.size(), text.size()};
  kept_text_.append(text);
}

void TestFileSlips::EndBlock() {
  const Block block = block_;
  // What is never read is told once, as such.
  const auto read = [this](int line) { return past_last_from_ == 0 || line < past_last_from_; };
  if (short_pending_) {
    short_pending_ = false;
    if (block.has_text && short_.choices + block.choices == choice_count_) {
      if (read(block.first_line)) {
        Warn(block.first_line,
             "question line stands where a choice was expected; it is read as a "
             "line of the question at line " +
                 NumberText(short_.first_line) + ".");
      }
      ++questions_held_;
      return;
    }
    if (read(short_.first_line)) {
      Warn(short_.first_line, "question has " + NumberText(short_.choices) + " of " +
                                  CountText(choice_count_, "choice") +
                                  ": the question line at line " + NumberText(block.first_line) +
                                  " stands where its " + Ordinal(short_.choices + 1) +
                                  " choice was expected.");
    }
    ++questions_held_;
  }
  if (block.has_text && block.choices < choice_count_) {
    short_ = block;
    short_pending_ = true;
    return;
  }
  if (block.choices > choice_count_ && block.choices % choice_count_ != 0 && !block.extra_told &&
      read(block.line_past_choices)) {
    Warn(block.line_past_choices,
         "line comes after the " + CountText(choice_count_, "choice") +
             " of the question at line " + NumberText(block.first_line) +
             ", so it is read as a choice of the next; a question line starts with \\.");
  }
  const int questions = block.choices / choice_count_;
  questions_held_ += block.has_text ? std::max(1, questions) : questions;
}

std::vector<TestFileProblem> TestFileSlips::Finish(bool to_end) {
  if (choice_count_ > 0) {
    EndBlock();
    // The last question may have too few choices; the reader's error says so at the end.
    if (short_pending_) ++questions_held_;
    // A file without question lines gives no count to compare.
    if (to_end && saw_question_line_ && questions_held_ != question_count_) {
      Warn(1, "line 1 announces " + CountText(question_count_, "question") +
                  ", but the file holds " + NumberText(questions_held_) + ".");
    }
  }
  if (first_unread_ != 0) {
    Warn(first_unread_, unread_lines_ == 1
                            ? "line comes after the last question and is never read."
                            : "line and the " + CountText(unread_lines_ - 1, "line") +
                                  " after it come after the last question and are never read.");
  }
  std::stable_sort(
      warnings_.begin(), warnings_.end(),
      [](const TestFileProblem& a, const TestFileProblem& b) { return a.line < b.line; });
  return std::move(warnings_);
}

void TestFileSlips::Warn(int line, std::string words) {
  // One slip a line: the first found is the likeliest.
  for (auto it = warnings_.rbegin(); it != warnings_.rend() && it->line >= line; ++it) {
    if (it->line == line) return;
  }
  warnings_.push_back({line, std::move(words)});
}

}  // namespace volandra
