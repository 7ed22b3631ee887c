// VOLANDRA_TRACE=FILE: the program writes down the keys it read and the screens it showed; a
// trace file it cannot write stops it before the screen is taken, with the reason.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/file_contents.h"
#include "support/program_session.h"

namespace volandra {
namespace {

using namespace std::chrono_literals;

// The program, started with VOLANDRA_TRACE set to `setting`.
std::string TracedBinary(const std::string& setting) {
  return "env VOLANDRA_TRACE=" + setting + " " + VOLANDRA_BINARY;
}

TEST(TraceTest, HoldsTheKeysReadAndTheScreensShownOfARun) {
  ProgramSession session;
  session.Start("--sound=none --seed 1", TracedBinary("run.trace"));
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Enter your choice", "0")) << session.Screen();
  ASSERT_TRUE(session.At("Are you sure you want to stop?", "Enter")) << session.Screen();
  ASSERT_TRUE(session.WaitForEnd(5s));
  EXPECT_EQ(session.ExitStatus(), 0);

  const std::string trace = FileContents(session.folder() / "run.trace");
  const std::size_t menu = trace.find("QUIZ MENU:");
  const std::size_t zero = trace.find(" key '0'\n");
  const std::size_t question = trace.find("Are you sure you want to stop?");
  const std::size_t end = trace.find("END OF THE STATE REVIEW/QUIZ");
  ASSERT_NE(menu, std::string::npos) << trace;
  EXPECT_LT(trace.find(" key 13\n"), menu) << "the Enter of the title screen";
  EXPECT_LT(menu, zero);
  EXPECT_LT(zero, question);
  EXPECT_LT(question, end);
  EXPECT_NE(end, std::string::npos) << "the last screen too";
}

TEST(TraceTest, AFileThatCannotBeWrittenIsToldAndNothingRuns) {
  struct Case {
    const char* setting;
    const char* message;
  };
  for (const Case& c : {
           Case{"no/such/folder/run.trace",
                "volandra: cannot write the trace file no/such/folder/run.trace (VOLANDRA_TRACE): "
                "No such file or directory"},
           Case{"''", "volandra: VOLANDRA_TRACE is empty: set it to the trace file's name"},
           // A FIFO without a reader is waited for as long as the printer's, not for ever.
           // (The pane breaks the line before its last word.)
           Case{"fifo",
                "volandra: cannot write the trace file fifo (VOLANDRA_TRACE): nothing reads from"},
       }) {
    ProgramSession session;
    ASSERT_EQ(mkfifo((session.folder() / "fifo").c_str(), 0600), 0);
    session.Start("--sound=none", TracedBinary(c.setting));
    ASSERT_TRUE(session.WaitForEnd(8s)) << c.setting << "\n" << session.Screen();
    EXPECT_EQ(session.ExitStatus(), 1) << c.setting;
    // The message is longer than a row: the pane wraps it.
    std::string screen = session.Screen();
    std::erase(screen, '\n');
    EXPECT_NE(screen.find(c.message), std::string::npos) << session.Screen();
    EXPECT_EQ(screen.find("V O L A N D R A"), std::string::npos) << "no title screen";
  }
}

// The trace and the WAV file on a full disk: the run goes on, and its end says that they were not
// kept and exits 1 (they were accepted silently).
TEST(TraceTest, AWriteThatFailsDuringTheRunIsToldAtTheEndWithStatus1) {
  const struct {
    const char* options;
    const char* binary;
    const char* message;
  } cases[] = {
      {"--sound=none --seed 1", "env VOLANDRA_TRACE=/dev/full " VOLANDRA_BINARY,
       "volandra: cannot write to /dev/full: No space left on device"},
      {"--sound=wav:/dev/full --seed 1", VOLANDRA_BINARY,
       "volandra: cannot write to /dev/full: No space left on device"},
  };
  for (const auto& c : cases) {
    ProgramSession session;
    session.Start(c.options, c.binary);
    if (session.At("Press the <ENTER> Key", "Enter")) {
      ASSERT_TRUE(session.At("Enter your choice", "0")) << session.Screen();
      ASSERT_TRUE(session.At("Are you sure you want to stop?", "Enter")) << session.Screen();
    }
    ASSERT_TRUE(session.WaitForEnd(5s)) << session.Screen();
    EXPECT_EQ(session.ExitStatus(), 1) << c.options;
    EXPECT_NE(session.Screen().find(c.message), std::string::npos) << session.Screen();
  }
}

}  // namespace
}  // namespace volandra
