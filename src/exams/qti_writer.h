#pragma once
// A loaded test as a QTI 2.1 content package, which Canvas, Blackboard and most learning
// platforms import: a zip of imsmanifest.xml, the test (assessment.xml, titled as the test) and
// one item a question (items/Q1.xml ...), each a choice of one right answer that the platform
// shuffles.

#include <string>

#include "exams/exported_test.h"

namespace volandra {

std::string QtiPackage(const ExportedTest& test);

}  // namespace volandra
