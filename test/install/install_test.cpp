// The program installed into a prefix of its own and run far from the source tree: everything is
// in place, and drive A: finds the installed sample tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_contents.h"
#include "support/program_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

TEST(InstallTest, TheInstalledProgramFindsItsSamplesOnDriveA) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  const fs::path prefix = session.folder() / "prefix";
  const std::string build = fs::path(VOLANDRA_BINARY).parent_path().string();
  ASSERT_EQ(ShellOutput("cmake --install '" + build + "' --prefix '" + prefix.string() +
                        "' >/dev/null 2>&1; echo $?"),
            "0\n");

  const fs::path source = VOLANDRA_SOURCE_DIR;
  const fs::path samples = prefix / "share/games/volandra/samples";
  // The installed manual's footer names the program and its version.
  std::string manual = FileContents(source / "docs/volandra.6");
  const std::size_t os = manual.find("\n.Os\n");
  ASSERT_NE(os, std::string::npos);
  manual.replace(os, 5, "\n.Os VOLANDRA 1.2\n");
  EXPECT_EQ(FileContents(prefix / "share/man/man6/volandra.6"), manual);
  for (const auto& [installed, original] : {
           std::pair{prefix / "share/doc/volandra/LICENSE", source / "LICENSE"},
           std::pair{prefix / "share/doc/volandra/test-files.md", source / "docs/test-files.md"},
           std::pair{samples / "AK.TST", source / "samples/AK.TST"},
           std::pair{samples / "WY.TST", source / "samples/WY.TST"},
       }) {
    EXPECT_EQ(FileContents(installed), FileContents(original)) << installed;
  }
  EXPECT_TRUE(fs::is_regular_file(prefix / "bin/volandra"));

  // The installed copy is told apart from the source tree's by a mark on every question line.
  std::istringstream original(FileContents(samples / "AK.TST"));
  std::ofstream marked(samples / "AK.TST", std::ios::binary | std::ios::trunc);
  for (std::string line; std::getline(original, line);) {
    marked << (line.starts_with("\\") ? "\\[installed] " + line.substr(1) : line) << "\n";
  }
  marked.close();

  session.Start("--sound=none --seed 1", (prefix / "bin/volandra").string());
  for (const auto& [text, keys] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Press the <ENTER> Key", "Enter"},
           {"Enter your choice", "T"},
           {"Select one (0-5)", "1"},
           {"Select the STATE by number", "2 Enter"},
           {"Enter the Drive (& Path) [A:]", "Enter"},
           {"Be sure A:AK.TST is correct?", "Enter"},
       }) {
    ASSERT_TRUE(session.At(text, keys)) << text << "\n" << session.Screen();
  }
  EXPECT_TRUE(session.At("QUESTION:  1")) << session.Screen();
  EXPECT_TRUE(session.At("[installed]")) << session.Screen();
}

}  // namespace
}  // namespace volandra
