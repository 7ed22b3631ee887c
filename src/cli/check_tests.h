#pragma once
// volandra --check FILE...: the test files read by the program's own reader, without the screens,
// each problem on a line of the compilers' form, FILE:LINE: error: ..., that editors jump to.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "exams/tst_file.h"
#include "machine/drives.h"

namespace volandra {

// 0 when every file loads, 1 when one does not.
int CheckTestFiles(Drives& drives, const std::vector<std::string>& files, std::ostream& out);

// The outcome's warnings and error as FILE:LINE: warning: ... and FILE:LINE: error: ... lines.
void PrintProblems(std::ostream& out, std::string_view file, const TestFileOutcome& outcome);

}  // namespace volandra
