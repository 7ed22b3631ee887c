// The Debian package made by CPack from this build: what it holds, where, what it depends on,
// and that the program it carries runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/file_contents.h"
#include "support/tmux_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

TEST(PackageTest, HoldsTheProgramInUsrGamesWithItsDataAndRuns) {
  if (ShellOutput("command -v dpkg-deb >/dev/null && command -v cpack >/dev/null && echo yes") !=
      "yes\n") {
    GTEST_SKIP() << "dpkg-deb or cpack is missing";
  }
  const fs::path build = fs::path(VOLANDRA_BINARY).parent_path();
  const fs::path folder =
      fs::temp_directory_path() / ("volandra-package-" + std::to_string(getpid()));
  fs::create_directories(folder);
  ASSERT_EQ(
      ShellOutput("cpack --config '" + (build / "CPackConfig.cmake").string() + "' -B '" +
                  folder.string() + "' >'" + (folder / "cpack.log").string() + "' 2>&1; echo $?"),
      "0\n")
      << FileContents(folder / "cpack.log");
  const std::string architecture = ShellOutput("dpkg --print-architecture");
  const fs::path deb =
      folder / ("volandra_1.2_" + architecture.substr(0, architecture.size() - 1) + ".deb");
  ASSERT_TRUE(fs::is_regular_file(deb)) << deb;

  const std::string contents = ShellOutput("dpkg-deb -c '" + deb.string() + "'");
  for (const char* path :
       {"./usr/games/volandra", "./usr/share/man/man6/volandra.6",
        "./usr/share/volandra/samples/AL.TST", "./usr/share/volandra/samples/WY.TST",
        "./usr/share/doc/volandra/test-files.md", "./usr/share/applications/volandra.desktop"}) {
    EXPECT_NE(contents.find(std::string(" ") + path + "\n"), std::string::npos) << path;
  }
  EXPECT_EQ(contents.find("./usr/bin/"), std::string::npos);
  const std::string depends = ShellOutput("dpkg-deb -f '" + deb.string() + "' Depends");
  EXPECT_NE(depends.find("libncursesw6"), std::string::npos) << depends;
  EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;

  const fs::path root = folder / "root";
  ShellOutput("dpkg-deb -x '" + deb.string() + "' '" + root.string() + "'");
  EXPECT_EQ(ShellOutput("'" + (root / "usr/games/volandra").string() + "' --version"),
            "volandra 1.2\n");
  const std::string desktop = FileContents(root / "usr/share/applications/volandra.desktop");
  EXPECT_NE(desktop.find("\nTerminal=true\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nCategories=Education;Geography;\n"), std::string::npos);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace volandra
