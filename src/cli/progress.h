#pragma once
// volandra --progress: the report of a study record, or the report of a class's records. Warnings
// of the reader and the reasons a record cannot be read go to `err` as FILE:LINE: warning: ...

#include <ostream>
#include <string>
#include <vector>

#include "machine/drives.h"
#include "states/progress_report.h"

namespace volandra {

// 0 after the report, or after saying that nothing is recorded yet (a record without answers or
// tests; a missing file too when `missing_is_empty`); 1 when the record cannot be read.
int ShowProgress(Drives& drives, const std::string& file, bool missing_is_empty,
                 ProgressFormat format, std::ostream& out, std::ostream& err);
// The class's report (ClassReport). 0 when every record is read; 1 when one cannot be (it has no
// row).
int ShowClassProgress(Drives& drives, const std::vector<std::string>& files, ProgressFormat format,
                      std::ostream& out, std::ostream& err);

}  // namespace volandra
