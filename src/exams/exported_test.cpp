/*
 * Turns a loaded test's CP437 text into UTF-8 for the question-bank formats, and names the first
 * thing that would make a bank refuse it. Both walks count questions and choices from 1, past the
 * unused entry 0, and see a question's text through ShownQuestionLines, so nothing after the end
 * marker is exported or checked.
 */
#include "exams/exported_test.h"

#include "console/string_helpers.h"
#include "exams/forms.h"
#include "machine/cp437.h"

namespace volandra {

ExportedTest Exported(const LoadedTest& test) {
  ExportedTest exported{Cp437ToUtf8(test.title), {}};
  for (int q = 1; q <= test.question_count; ++q) {
    const TestQuestion& question = test.questions[static_cast<std::size_t>(q)];
    ExportedQuestion& out = exported.questions.emplace_back();
    for (const ShownLine& line : ShownQuestionLines(question)) {
      out.lines.push_back(Cp437ToUtf8(line.text));
    }
    // Starting at 1 leaves out the unused entry, so the right answer lands at index 0 of the
    // exported choices.
    for (int c = 1; c <= test.choice_count; ++c) {
      out.choices.push_back(Cp437ToUtf8(question.choices[static_cast<std::size_t>(c)]));
    }
  }
  return exported;
}

std::string CategoryName(std::string_view title) {
  std::string name;
  // Pass/Fail comes out as Pass//Fail, which keeps the title one level of the path.
  for (const char c : title) name += c == '/' ? std::string("//") : std::string(1, c);
  return name;
}

std::string ExportProblem(const LoadedTest& test) {
  for (int q = 1; q <= test.question_count; ++q) {
    const TestQuestion& question = test.questions[static_cast<std::size_t>(q)];
    const std::string name = "question " + NumberText(q);
    bool has_text = false;
    for (const ShownLine& line : ShownQuestionLines(question)) {
      has_text = has_text || !TrimBlanks(line.text).empty();
    }
    if (!has_text) return name + " has no text, which a question bank needs.";
    for (int c = 1; c <= test.choice_count; ++c) {
      if (TrimBlanks(question.choices[static_cast<std::size_t>(c)]).empty()) {
        return name + " has an empty choice " + NumberText(c) + ", which a question bank refuses.";
      }
    }
  }
  return "";
}

}  // namespace volandra
