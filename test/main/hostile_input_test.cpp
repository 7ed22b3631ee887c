// Input that comes faster than the program's beeps: the program keeps up, and Ctrl+C still gets
// through.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "support/program_session.h"

namespace volandra {
namespace {

using namespace std::chrono_literals;

// From the title screen to the path prompt of Alabama's on-screen test.
void ToPathPrompt(ProgramSession& session) {
  for (const auto& [text, keys] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Press the <ENTER> Key", "Enter"},
           {"Enter your choice", "T"},
           {"Select one (0-5)", "1"},
           {"Select the STATE by number", "1 Enter"},
       }) {
    ASSERT_TRUE(session.At(text, keys)) << text << "\n" << session.Screen();
  }
  ASSERT_TRUE(session.At("Enter the Drive (& Path) [A:]")) << session.Screen();
}

// Pastes 10,000 characters into the pane, far more than the field takes: each one past its end
// asks for a beep.
void PasteTenThousand(ProgramSession& session) {
  const auto paste = session.folder() / "paste";
  std::ofstream(paste) << std::string(10000, 'x');
  session.tmux().Tmux("load-buffer " + paste.string());
  session.tmux().Tmux("paste-buffer -t :0");
}

TEST(HostileInputTest, APasteAtThePathPromptNeitherFreezesTheProgramNorHoldsOffCtrlC) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  for (const char* then : {"Enter", "C-c"}) {
    SCOPED_TRACE(then);
    ProgramSession session;
    session.Start();
    ToPathPrompt(session);
    PasteTenThousand(session);
    session.tmux().SendKeys(then);
    if (std::string(then) == "Enter") {
      // The field's 45 characters, then the file name.
      EXPECT_TRUE(session.At(" Be sure " + std::string(45, 'x') + "AL.TST", "", 2s))
          << session.Screen();
    } else {
      EXPECT_TRUE(session.WaitForEnd(2s));
      EXPECT_EQ(session.ExitStatus(), 128 + SIGINT);
      EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
    }
  }
}

}  // namespace
}  // namespace volandra
