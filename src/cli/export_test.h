#pragma once
// volandra --export=gift|moodle-xml|qti FILE...: each test as the question banks of learning
// platforms import it, XX.gift, XX.xml or XX.zip (XX: the test file's name without folder and
// extension, upper-cased), each written whole or not at all.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "machine/drives.h"

namespace volandra {

enum class ExportFormat { kGift, kMoodleXml, kQti };

// "gift", "moodle-xml" or "qti".
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

struct ExportRequest {
  std::vector<std::string> files;
  ExportFormat format = ExportFormat::kGift;
  // Empty: the current folder.
  std::string out_folder;
};

// Prints a line to `out` per file written and returns 0; or prints each test's problem to `err`
// and returns 1 (the others are written all the same).
int ExportTests(Drives& drives, const ExportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace volandra
