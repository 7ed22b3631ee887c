// The printer's and the sound card's libraries stay off the start-up path: a run that has printed
// and played nothing has not loaded them.

#include <gtest/gtest.h>

#include <string>

#include "support/file_contents.h"
#include "support/program_session.h"
#include "support/tmux_session.h"

namespace volandra {
namespace {

TEST(StartUpLibrariesTest, NeitherLibcupsNorLibasoundIsLoadedAtTheMenu) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  session.Start("--sound=none --seed 1");
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Enter your choice")) << session.Screen();
  const std::string maps = FileContents("/proc/" + std::to_string(session.pid()) + "/maps");
  ASSERT_FALSE(maps.empty());
  EXPECT_EQ(maps.find("libcups"), std::string::npos);
  EXPECT_EQ(maps.find("libasound"), std::string::npos);
}

}  // namespace
}  // namespace volandra
