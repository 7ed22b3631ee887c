#pragma once
// A loaded test as the text of a test file, which the reader loads back as it was: the title in
// double quotes and both counts on line 1, then each question's lines, each after a backslash,
// and its choices, right answer first. UTF-8 (plain ASCII for the PC's first 128 characters)
// with CR LF line ends, as the sample tests are.

#include <string>

#include "exams/exam_state.h"

namespace volandra {

// The title must hold no double quote, no choice may begin with a backslash and no question
// line may hold a line end: the test file has no way to say them.
std::string TestFileText(const LoadedTest& test);

}  // namespace volandra
