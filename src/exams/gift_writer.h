#pragma once
// A loaded test as GIFT, which Moodle's question bank imports: a $CATEGORY named after the
// title, then each question with its lines joined by "\n", the right answer after "=" and the
// others after "~". The import of GIFT reads it back as the same test.

#include <string>

#include "exams/exported_test.h"

namespace volandra {

std::string GiftText(const ExportedTest& test);

}  // namespace volandra
