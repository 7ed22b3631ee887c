#pragma once
// What the tests of the import readers compare: a file's text as lines, and what a reader found
// as one line per question and problem.

#include <string>
#include <string_view>
#include <vector>

#include "console/string_helpers.h"
#include "exams/imported_test.h"

namespace volandra {

// The text's lines without their LF or CR LF ends.
inline std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string line(text.substr(0, end));
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// "4: text / second line = right ~ wrong ~ wrong" per question (each piece without blanks at its
// ends, with its line where it is not the question's own: "4: text =@5 right"); then
// "error 7: words" and "warning 7: words".
inline std::vector<std::string> Described(const ImportedQuestions& read) {
  std::vector<std::string> lines;
  for (const ImportedQuestion& question : read.questions) {
    std::string line = std::to_string(question.line) + ":";
    const auto piece = [&](const SourceText& text, std::string_view mark) {
      line += mark.empty() ? "" : " ";
      line += mark;
      if (text.line != question.line) line += "@" + std::to_string(text.line);
      line += " " + TrimBlanks(text.text, " \t");
    };
    for (std::size_t i = 0; i < question.text.size(); ++i) piece(question.text[i], i == 0 ? "" : "/");
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
      piece(question.choices[i], i == 0 ? "=" : "~");
    }
    lines.push_back(line);
  }
  for (const TestFileProblem& error : read.errors) {
    lines.push_back("error " + std::to_string(error.line) + ": " + error.words);
  }
  for (const TestFileProblem& warning : read.warnings) {
    lines.push_back("warning " + std::to_string(warning.line) + ": " + warning.words);
  }
  return lines;
}

}  // namespace volandra
