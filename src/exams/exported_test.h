#pragma once
// A loaded test as the question banks take it (GIFT, Moodle XML, QTI): each question's shown
// lines and its choices, the right one first, in UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "exams/exam_state.h"

namespace volandra {

struct ExportedQuestion {
  std::vector<std::string> lines;
  std::vector<std::string> choices;
};

struct ExportedTest {
  std::string title;
  std::vector<ExportedQuestion> questions;
};

ExportedTest Exported(const LoadedTest& test);

// The title as a name in a Moodle category path, which takes "//" for a "/" in a name.
std::string CategoryName(std::string_view title);

// What no question bank takes, in an error's words ("question 3 has an empty choice 2."); empty
// when there is nothing.
std::string ExportProblem(const LoadedTest& test);

}  // namespace volandra
