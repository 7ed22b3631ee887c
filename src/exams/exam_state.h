#pragma once
// The multiple-choice test subsystem's state: the loaded test and its forms. Numbered lists keep
// an unused entry 0, so that indices are the program's own.

#include <string>
#include <vector>

namespace volandra {

struct TestQuestion {
  // 1 to LineCount hold the question lines as the file gave them, without the leading backslash.
  std::vector<std::string> text_lines{""};
  // 1 to ChoiceCount, in file order; choice 1 is the right answer.
  std::vector<std::string> choices{""};
  int LineCount() const { return static_cast<int>(text_lines.size()) - 1; }
};

struct LoadedTest {
  std::string title;
  int question_count = 0;
  int choice_count = 0;
  std::vector<TestQuestion> questions{TestQuestion{}};
};

struct TestState {
  // The state list's number of the loaded test's state, and the path it was loaded from.
  int list_number = 0;
  std::string test_file_path;
  LoadedTest loaded;
  // Position p of the current form shows question QuestionOrder[p].
  std::vector<int> question_order{0};
};

}  // namespace volandra
