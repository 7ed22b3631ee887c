#pragma once
// What the import fuzzers check on any bytes: a reader and the shared checks never crash, and a
// test they make is written as a file that the test reader loads back as it was made.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "exams/imported_test.h"
#include "exams/tst_file.h"
#include "exams/tst_writer.h"
#include "support/imported_questions.h"

namespace volandra {

// The written test file's CR LF lines.
class WrittenFile : public InputFile {
 public:
  explicit WrittenFile(std::string_view text) : text_(text) {}
  using InputFile::ReadLine;
  Result ReadLine(std::string& line) override {
    if (text_.empty()) return Result::kEnd;
    const std::size_t end = text_.find("\r\n");
    if (end == std::string_view::npos) std::abort();  // every line ends with CR LF
    line = text_.substr(0, end);
    text_.remove_prefix(end + 2);
    return Result::kLine;
  }
  // No line of it is too long.
  void SkipTooLongLine() override {}

 private:
  std::string_view text_;
};

inline bool SameQuestion(const TestQuestion& a, const TestQuestion& b) {
  return a.text_lines == b.text_lines && a.choices == b.choices;
}

inline int CheckImport(
    const std::uint8_t* data, std::size_t size,
    const std::function<ImportedQuestions(const std::vector<std::string>&)>& reader) {
  std::vector<TestFileProblem> errors;
  const std::vector<std::string> lines =
      Utf8Lines(TextLines(std::string_view(reinterpret_cast<const char*>(data), size)), errors);
  ImportedQuestions read = reader(lines);
  for (const TestFileProblem& problem : read.errors) {
    if (problem.line < 1 || problem.line > static_cast<int>(lines.size())) std::abort();
  }
  const ImportOutcome outcome = MakeImportedTest({0, "T"}, std::move(read));
  if (outcome.test.has_value() == !outcome.errors.empty()) std::abort();
  if (!outcome.test) return 0;
  const LoadedTest& made = *outcome.test;
  const std::string text = TestFileText(made);
  WrittenFile file(text);
  const TestFileOutcome loaded = ReadTestFile(file);
  if (!loaded.test || loaded.test->title != made.title ||
      loaded.test->question_count != made.question_count ||
      loaded.test->choice_count != made.choice_count ||
      loaded.test->questions.size() != made.questions.size()) {
    std::abort();
  }
  for (std::size_t q = 1; q < made.questions.size(); ++q) {
    if (!SameQuestion(loaded.test->questions[q], made.questions[q])) std::abort();
  }
  return 0;
}

}  // namespace volandra
