#pragma once
// Multiple-choice questions in Aiken, the simplest format learning platforms import: the question
// on its line (or several), its options one a line as "A. text" or "A) text", then
// "ANSWER: B"; empty lines between questions. The options are lettered A, B, C ... in order.

#include <string>
#include <vector>

#include "exams/imported_test.h"

namespace volandra {

// `lines`: the file's UTF-8 lines (Utf8Lines), without their ends.
ImportedQuestions ReadAikenQuestions(const std::vector<std::string>& lines);

}  // namespace volandra
