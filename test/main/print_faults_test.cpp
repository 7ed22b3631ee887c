// Printing that fails: a print server that never answers, a printer file on a full disk. Each
// failure shows its report, keys stay live, and no failed form is reported printed.

#include <gtest/gtest.h>

#include <fstream>

#include "support/program_session.h"
#include "support/silent_server.h"

namespace volandra {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTest =
    "Alabama,1,4\r\n\\Capital?\\\r\nMontgomery\r\nMobile\r\nSelma\r\nHuntsville\r\n";

// From the title screen to the printer check of Alabama's test, printed as test menu `choice`.
void ToPrinterCheck(ProgramSession& session, const char* choice) {
  for (const auto& [text, keys] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Press the <ENTER> Key", "Enter"},
           {"Enter your choice", "T"},
           {"Select one (0-5)", choice},
           {"Select the STATE by number", "1 Enter"},
           {"Enter the Drive (& Path) [A:]", "B Enter"},
           {"Be sure B:AL.TST is correct?", "Enter"},
           {"Correct (Y/N)?", "Y"},
       }) {
    ASSERT_TRUE(session.At(text, keys)) << text << "\n" << session.Screen();
  }
}

TEST(PrintFaultsTest, APrintServerThatNeverAnswersIsReportedNotReadyAndKeysStayLive) {
#ifndef VOLANDRA_WITH_CUPS
  GTEST_SKIP() << "built without CUPS";
#endif
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  SilentServer server;
  ASSERT_TRUE(server.Listening());
  ProgramSession session;
  std::ofstream(session.folder() / "AL.TST", std::ios::binary) << kTest;
  session.Start("--sound=none --seed 1 --printer=cups:q",
                "env CUPS_SERVER=" + server.Socket().string() + " " + VOLANDRA_BINARY);
  ToPrinterCheck(session, "4");
  // The screen is drawn before the server is asked.
  EXPECT_TRUE(session.At("Check Printer: (On?  Top of Page?)", "", 2s)) << session.Screen();
  ASSERT_TRUE(session.At("PRINTER device not ready. Not on or out of paper", "", 6s))
      << session.Screen();
  EXPECT_TRUE(session.At(server.Socket().string() + " did not answer", "Enter"))
      << session.Screen();
  // On to the page header's Enter wait, then the job, refused in its turn.
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter", 2s)) << session.Screen();
  ASSERT_TRUE(session.At("PRINTER device not ready. Not on or out of paper", "Enter", 6s))
      << session.Screen();
  EXPECT_TRUE(session.At("Select one (0-5)", "", 2s)) << session.Screen();
}

TEST(PrintFaultsTest, AFullPrinterFileShowsWhatFailedAndNoFormIsReportedPrinted) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  std::ofstream(session.folder() / "AL.TST", std::ios::binary) << kTest;
  session.Start("--sound=none --seed 1 --printer=file:/dev/full");
  ToPrinterCheck(session, "2");
  ASSERT_TRUE(session.At("How many versions do you wish", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Do you wish the answer key", "N")) << session.Screen();
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("The PRINTER did not print this form.")) << session.Screen();
  EXPECT_TRUE(session.At("cannot write to /dev/full: No space left on device", "Enter"))
      << session.Screen();
  ASSERT_TRUE(session.At("0 of your 1 exam(s) have been printed.")) << session.Screen();
  EXPECT_EQ(session.Screen().find("has been printed"), std::string::npos) << session.Screen();
}

}  // namespace
}  // namespace volandra
