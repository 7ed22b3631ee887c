#pragma once
// The multiple-choice test subsystem's state: the loaded test and its forms. Numbered lists keep
// an unused entry 0, so that indices are the program's own.

#include <string>
#include <vector>

namespace volandra {

struct TestQuestion {
  // 1 to LineCount hold the question lines as the file gave them, without the leading backslash.
  std::vector<std::string> TextLines{""};
  // 1 to ChoiceCount, in file order; choice 1 is the right answer.
  std::vector<std::string> Choices{""};
  int LineCount() const { return static_cast<int>(TextLines.size()) - 1; }
};

struct LoadedTest {
  std::string Title;
  int QuestionCount = 0;
  int ChoiceCount = 0;
  std::vector<TestQuestion> Questions{TestQuestion{}};
};

struct TestState {
  int TestMenuChoice = 0;
  int ListNumber = 0;
  std::string TestFilePath;
  LoadedTest Loaded;
  // Position p of the current form shows question QuestionOrder[p].
  std::vector<int> QuestionOrder{0};
};

}  // namespace volandra
