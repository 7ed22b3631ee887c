#pragma once
// volandra --import FILE: a test file made from a spreadsheet's CSV, GIFT or Aiken. Every
// question that cannot be a test's is told as FILE:LINE: error: ...; then nothing is written.

#include <optional>
#include <ostream>
#include <string>

#include "machine/drives.h"

namespace volandra {

struct ImportRequest {
  // As a typed path.
  std::string file;
  // "csv", "gift" or "aiken"; empty: ".csv" and ".gift" by the name, otherwise Aiken when a line
  // begins with "ANSWER:" and GIFT when none does.
  std::string format;
  // Unset: GIFT's $CATEGORY, else the file's name without its folder and extension.
  std::optional<std::string> title;
  // Where XX.TST goes (XX: the file's name without folder and extension, upper-cased); empty:
  // the current folder.
  std::string out_folder;
};

// Prints the test file written to `out` and returns 0; or prints the problems (and the warnings
// in any case) to `err` and returns 1.
int ImportTest(Drives& drives, const ImportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace volandra
