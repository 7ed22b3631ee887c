#pragma once
// Multiple-choice questions in GIFT, the text format of Moodle's question bank: questions
// separated by empty lines, "//" comment lines, an optional ::name:: and [format], the text, and
// the answers in braces, the right one after "=", the wrong ones after "~" (a weight of 100%
// marks a right one too). Text after the braces makes a missing-word question, whose gap is
// shown as "_____". The first $CATEGORY: names the test. Names and feedback are dropped (the
// feedback with a warning); [html] text loses its markup, its paragraphs and line breaks become
// question lines. Every other kind of question (true-false, short answer, matching, numerical,
// essay, a description, several right answers) is an error at its line.

#include <string>
#include <vector>

#include "exams/imported_test.h"

namespace volandra {

// `lines`: the file's UTF-8 lines (Utf8Lines), without their ends.
ImportedQuestions ReadGiftQuestions(const std::vector<std::string>& lines);

}  // namespace volandra
