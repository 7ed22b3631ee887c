/*
 * Checks how a typed path is split into a starting place, a drive letter and the rest, and how
 * that result is then looked up below a host folder. Whether the path starts on a drive decides
 * how its names are matched.
 */
#include "machine/drive_paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scripted_machine.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

// A drive is one letter and a colon, so "1:" stays a file name; the letter comes back in upper
// case. "~" means home only alone or before a slash. Leading slashes are taken off the rest after
// home and root, since joining an absolute fs::path to a folder would replace the folder.
TEST(DrivePathsTest, ATypedPathSaysWhereItStarts) {
  const struct {
    const char* typed;
    PathStart start;
    char drive;
    const char* rest;
  } cases[] = {
      {"A:AL.TST", PathStart::kDrive, 'A', "AL.TST"},
      {"b:\\tests\\al.tst", PathStart::kDrive, 'B', "\\tests\\al.tst"},
      {"z:", PathStart::kDrive, 'Z', ""},
      {"1:AL.TST", PathStart::kCurrentFolder, 0, "1:AL.TST"},
      {"::", PathStart::kCurrentFolder, 0, "::"},
      {"A", PathStart::kCurrentFolder, 0, "A"},
      {"tests/al.tst", PathStart::kCurrentFolder, 0, "tests/al.tst"},
      {"", PathStart::kCurrentFolder, 0, ""},
      {"~", PathStart::kHome, 0, ""},
      {"~/tests/al.tst", PathStart::kHome, 0, "tests/al.tst"},
      {"~//etc", PathStart::kHome, 0, "etc"},
      {"~tests", PathStart::kCurrentFolder, 0, "~tests"},
      {"/srv/tests/al.tst", PathStart::kRoot, 0, "srv/tests/al.tst"},
      {"//srv", PathStart::kRoot, 0, "srv"},
      {"/", PathStart::kRoot, 0, ""},
  };
  for (const auto& c : cases) {
    const TypedPath path = SplitTypedPath(c.typed);
    EXPECT_EQ(path.start, c.start) << c.typed;
    EXPECT_EQ(path.drive, c.drive) << c.typed;
    EXPECT_EQ(path.rest, c.rest) << c.typed;
  }
}

// On a drive every name is found whatever its case; elsewhere only the file name is.
TEST(DrivePathsTest, ADrivePathMatchesEveryNameAHostPathItsFileNameAlone) {
  TemporaryFolder folder;
  const fs::path root = folder.path();
  fs::create_directories(root / "Tests");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // lookups.
  std::ofstream(root / "Tests/Wy.Tst") << "T,0,1\r\n";
  const struct {
    const char* typed;
    fs::path found;
  } cases[] = {
      {"B:TESTS\\WY.TST", root / "Tests/Wy.Tst"},
      {"B:tests/wy.tst", root / "Tests/Wy.Tst"},
      {"B:TESTS\\", root / "Tests"},
      {"Tests/WY.TST", root / "Tests/Wy.Tst"},
      {"tests/wy.tst", root / "tests/wy.tst"},
      {"Tests\\Wy.Tst", root / "Tests\\Wy.Tst"},
      {"NEW.EXM", root / "NEW.EXM"},
  };
  // A backslash separates names only on a drive. What is not found comes back as typed:
  // "tests/wy.tst" because its folder differs in case, "NEW.EXM" because there is no such file.
  for (const auto& c : cases) {
    EXPECT_EQ(PathBelow(root, SplitTypedPath(c.typed)), c.found) << c.typed;
  }
}

}  // namespace
}  // namespace volandra
