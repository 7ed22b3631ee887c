/*
 * Writes a loaded test back as test file text, walking its 1-based lists by the test's own counts.
 */
#include "exams/tst_writer.h"

#include "console/string_helpers.h"
#include "machine/cp437.h"

namespace volandra {

std::string TestFileText(const LoadedTest& test) {
  std::string text = "\"";
  AppendCp437AsUtf8(text, test.title);
  text += "\"," + NumberText(test.question_count) + "," + NumberText(test.choice_count) + "\r\n";
  // The questions must have been kept: a reading without keep_questions sets the count but leaves
  // only entry 0.
  for (int q = 1; q <= test.question_count; ++q) {
    const TestQuestion& question = test.questions[static_cast<std::size_t>(q)];
    // Question lines that stood among the choices move ahead of them here.
    for (int i = 1; i <= question.LineCount(); ++i) {
      text += '\\';
      AppendCp437AsUtf8(text, question.text_lines[static_cast<std::size_t>(i)]);
      text += "\r\n";
    }
    for (int c = 1; c <= test.choice_count; ++c) {
      AppendCp437AsUtf8(text, question.choices[static_cast<std::size_t>(c)]);
      text += "\r\n";
    }
  }
  return text;
}

}  // namespace volandra
