// Sound through ALSA and printing through CUPS are parts a build may leave out: the program then
// offers only what it has, refuses the missing choice in one line, links neither library and
// still runs with a silent sound and a file printer.

#include <gtest/gtest.h>

#include <string>

#include "support/file_contents.h"
#include "support/program_session.h"

namespace volandra {
namespace {

// What the program printed on stdout (or on stderr), then "status=" and its exit status.
std::string RunProgram(const std::string& arguments, bool stderr_only = false) {
  const std::string redirection = stderr_only ? " 2>&1 >/dev/null" : " 2>/dev/null";
  return ShellOutput(std::string(VOLANDRA_BINARY) + " " + arguments + redirection +
                     "; echo \"status=$?\"");
}

TEST(OptionalPartsTest, HelpErrorsAndLinkedLibrariesFollowTheBuild) {
  const std::string help = RunProgram("--help");
  EXPECT_TRUE(help.ends_with("status=0\n")) << help;
  const std::string needed = ShellOutput("readelf -d " VOLANDRA_BINARY " | grep NEEDED");
  EXPECT_NE(needed.find("libncursesw"), std::string::npos) << needed;
  const struct {
    const char* option;
    const char* in_help;
    const char* library;
    bool built;
  } parts[] = {
#ifdef VOLANDRA_WITH_ALSA
      {"--sound=alsa", "--sound=alsa|", "libasound", true},
#else
      {"--sound=alsa", "--sound=alsa|", "libasound", false},
#endif
#ifdef VOLANDRA_WITH_CUPS
      {"--printer=cups", "--printer=cups|", "libcups", true},
#else
      {"--printer=cups", "--printer=cups|", "libcups", false},
#endif
  };
  for (const auto& part : parts) {
    SCOPED_TRACE(part.option);
    EXPECT_EQ(help.find(part.in_help) != std::string::npos, part.built);
    if (part.built) continue;
    EXPECT_EQ(needed.find(part.library), std::string::npos) << needed;
    EXPECT_EQ(RunProgram(part.option), "status=2\n");
    const std::string refused = RunProgram(part.option, true);
    // One line, then the status.
    EXPECT_TRUE(refused.starts_with("volandra: this build has no ")) << refused;
    EXPECT_EQ(refused.find('\n'), refused.rfind("status=") - 1) << refused;
  }
}

TEST(OptionalPartsTest, RunsSilentWithAFilePrinter) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  const std::filesystem::path printed = session.folder() / "printed.txt";
  session.Start("--sound=none --printer=file:" + printed.string());
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Enter your choice", "0")) << session.Screen();
  ASSERT_TRUE(session.At("Are you sure you want to stop?", "Enter")) << session.Screen();
  ASSERT_TRUE(session.WaitForEnd(std::chrono::seconds(5)));
  EXPECT_EQ(session.ExitStatus(), 0);
}

}  // namespace
}  // namespace volandra
