#pragma once
// A loaded test as Moodle XML, the question bank's own format: a category named after the
// title, then one multiple-choice question of one right answer (fraction 100) each, its answers
// shuffled by Moodle.

#include <string>

#include "exams/exported_test.h"

namespace volandra {

std::string MoodleXmlText(const ExportedTest& test);

}  // namespace volandra
