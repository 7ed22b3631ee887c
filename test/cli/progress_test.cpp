// volandra --progress on a fixture record: the report's numbers, as text and as TSV, and the
// class's table of several records.

#include "cli/progress.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/host_drives.h"

namespace volandra {
namespace {

const std::string kStudent = VOLANDRA_TEST_DATA "/record/student.tsv";
const std::string kOther = VOLANDRA_TEST_DATA "/record/other.tsv";

struct Shown {
  int status;
  std::string out;
  std::string err;
};

Shown Report(ProgressFormat format) {
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  const int status = ShowProgress(drives, kStudent, format, out, err);
  return {status, out.str(), err.str()};
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ProgressTest, ReportOfAFixtureRecord) {
  const Shown text = Report(ProgressFormat::kText);
  EXPECT_EQ(text.status, 0);
  // The torn last line is told and left out.
  EXPECT_EQ(text.err, kStudent + ":11: warning: a torn or unknown line is skipped\n");
  EXPECT_TRUE(text.out.starts_with(
      "Answers by kind of question\n"
      "  kind       answers    right\n"
      "  name             1     100%\n"
      "  capital          6      33%\n"
      "  region           1       0%\n"
      "  rank             0        -\n"
      "  date             0        -\n"
      "  nickname         5      80%\n"
      "  all             13      54%\n"
      "\n"
      "States missed most\n"
      "  state                   misses  last answer\n"
      "  VT Vermont                   3  capital wrong, 2026-12-22T10:01:00Z\n"
      "  NH New Hampshire             1  capital right, 2026-12-22T10:00:00Z\n"
      "  ME Maine                     1  region wrong, 2026-12-21T10:02:00Z\n"
      "  CA California                1  nickname right, 2026-12-01T08:00:00Z\n"))
      << text.out;
  for (const char* row : {"  DE Delaware               -       -      -    -    -        -\n",
                          "  VT Vermont                -       1      -    -    -        -\n",
                          "  AL Alabama                2       -      -    -    -        -\n",
                          "  CA California             -       -      -    -    -        3\n"}) {
    EXPECT_TRUE(Has(text.out, row)) << row;
  }
  const Shown tsv = Report(ProgressFormat::kTsv);
  EXPECT_EQ(tsv.status, 0);
  for (const char* row :
       {"kind\tanswers\tright\tshare right\nname\t1\t1\t1.00\ncapital\t6\t2\t0.33\n",
        "rank\t0\t0\t\n", "all\t13\t7\t0.54\n",
        "VT\tVermont\t3\tcapital\twrong\t2026-12-22T10:01:00Z\n",
        "\nstate\tname\tbox name\tbox capital\tbox region\tbox rank\tbox "
        "date\tbox nickname\nDE\tDelaware\t\t\t\t\t\t\n",
        "NH\tNew Hampshire\t\t2\t\t\t\t\n"}) {
    EXPECT_TRUE(Has(tsv.out, row)) << row;
  }
}

TEST(ProgressTest, OneRowPerRecordOfAClass) {
  HostDrives drives(DefaultDriveMap());
  std::ostringstream out, err;
  EXPECT_EQ(
      ShowClassProgress(drives, {kStudent, "missing.tsv", kOther}, ProgressFormat::kTsv, out, err),
      1);
  EXPECT_EQ(out.str(), "record\tanswers\tright\tshare right\tmissed most\n" + kStudent +
                           "\t13\t7\t0.54\tVT 3, NH 1, ME 1\n" + kOther + "\t2\t1\t0.50\tTX 1\n");
  EXPECT_TRUE(Has(err.str(), "missing.tsv: error: the study record cannot be opened")) << err.str();
}

}  // namespace
}  // namespace volandra
