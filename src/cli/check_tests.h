#pragma once
// volandra --check FILE...: the test files read by the program's own reader, without the screens,
// each problem on a line of the compilers' form, FILE:LINE: error: ..., that editors jump to.
// Warnings tell what loads but shows badly, and the slips of a hand that change a form's key.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "exams/tst_file.h"
#include "machine/drives.h"

namespace volandra {

// 0 when every file loads, 1 when one does not; with `strict`, 1 too when one has warnings.
int CheckTestFiles(Drives& drives, const std::vector<std::string>& files, std::ostream& out,
                   bool strict = false);

// The outcome's warnings and error as FILE:LINE: warning: ... and FILE:LINE: error: ... lines.
void PrintProblems(std::ostream& out, std::string_view file, const TestFileOutcome& outcome);

}  // namespace volandra
