// Printing that fails: a print server that never answers, a printer file on a full disk. Each
// failure shows its report, keys stay live, and no failed form is reported printed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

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

// A scheduler that takes the form and never answers: by the printer's time the form is a failed
// one, with the printer failure report (the screens said "Your exam(s) has been printed.").
TEST(PrintFaultsTest, AFormWhoseDocumentIsNotAnsweredIsNotReportedPrinted) {
#ifndef VOLANDRA_WITH_CUPS
  GTEST_SKIP() << "built without CUPS";
#endif
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  SilentServer server(SilentServer::Answer::kNotToTheDocument);
  ASSERT_TRUE(server.Listening());
  ProgramSession session;
  std::ofstream(session.folder() / "AL.TST", std::ios::binary) << kTest;
  session.Start("--sound=none --seed 1",
                "env CUPS_SERVER=" + server.Socket().string() + " " + VOLANDRA_BINARY);
  ToPrinterCheck(session, "2");
  ASSERT_TRUE(session.At("How many versions do you wish", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Do you wish the answer key", "N")) << session.Screen();
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("The PRINTER did not print this form.", "", 7s)) << session.Screen();
  // The queue's name from the server is shown quoted, its escape sequence as text.
  EXPECT_TRUE(session.At("the print queue 'q'$'\\033'']0;owned'$'\\a' did not take the job",
                         "Enter"))
      << session.Screen();
  ASSERT_TRUE(session.At("0 of your 1 exam(s) have been printed.")) << session.Screen();
  EXPECT_EQ(session.Screen().find("has been printed"), std::string::npos) << session.Screen();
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

// A printer pipe whose reader goes away after 100 bytes of a form over 64 KB, the pipe's size: a
// printer failure with its cause, and the program goes on (it once ended by SIGPIPE, in the raw
// terminal and the alternate screen).
TEST(PrintFaultsTest, APrinterPipeWhoseReaderGoesAwayIsAFailedFormNotTheEnd) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  std::string test = "Long choices,300,4\r\n";
  for (int q = 1; q <= 300; ++q) {
    test += "\\Question " + std::to_string(q) + "?\\\r\n";
    for (int c = 1; c <= 4; ++c) test += std::string(60, 'a' + c) + "\r\n";
  }
  std::ofstream(session.folder() / "AL.TST", std::ios::binary) << test;
  const std::string fifo = (session.folder() / "printer").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The readiness check opens and closes the pipe; the job's reader takes 100 bytes and goes.
  std::thread reader([&] {
    for (int open_count = 0; open_count < 2; ++open_count) {
      const int fd = open(fifo.c_str(), O_RDONLY);
      char bytes[100];
      std::size_t taken = 0;
      for (ssize_t n; taken < sizeof bytes && (n = read(fd, bytes, sizeof bytes - taken)) > 0;) {
        taken += static_cast<std::size_t>(n);
      }
      close(fd);
    }
  });
  session.Start("--sound=none --seed 1 --printer=file:printer");
  ToPrinterCheck(session, "4");
  // Enter at the page header and at each new page, until the job is sent and fails.
  std::string last_page = "none";
  for (int page = 0; page < 100; ++page) {
    std::string screen;
    const auto writing = [&] { return screen.substr(screen.find(" Writing #") + 1, 16); };
    ASSERT_TRUE(WaitUntil(
        [&] {
          screen = session.Screen();
          return screen.find("did not print") != std::string::npos ||
                 (screen.find("Press the <ENTER> Key") != std::string::npos &&
                  writing() != last_page);
        },
        6s))
        << screen;
    if (screen.find("did not print") != std::string::npos) break;
    last_page = writing();
    session.tmux().SendKeys("Enter");
  }
  EXPECT_TRUE(session.At("The PRINTER did not print this form.")) << session.Screen();
  EXPECT_TRUE(session.At("cannot write to printer: Broken pipe", "Enter")) << session.Screen();
  reader.join();
  EXPECT_TRUE(session.At("Select one (0-5)", "0", 2s)) << session.Screen();
  EXPECT_TRUE(session.Running());
  kill(session.pid(), SIGTERM);
  EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
}

}  // namespace
}  // namespace volandra
