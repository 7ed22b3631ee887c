#include "host/cups_printer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <future>

#include "exams/exam_menu.h"
#include "states/built_in_data.h"
#include "support/cups_environment.h"
#include "support/harness.h"
#include "support/private_cups.h"
#include "support/silent_server.h"

namespace volandra {
namespace {

// Starts a scheduler of the test's own; the test is skipped only where CUPS is not installed.
#define START_PRIVATE_CUPS(cups)                    \
  std::unique_ptr<PrivateCups> cups;                \
  {                                                 \
    std::string why;                                \
    switch (PrivateCups::Start(cups, why)) {        \
      case PrivateCups::StartResult::kNotInstalled: \
        GTEST_SKIP() << why;                        \
      case PrivateCups::StartResult::kFailed:       \
        FAIL() << why;                              \
      case PrivateCups::StartResult::kStarted:      \
        break;                                      \
    }                                               \
    cups->UseInThisProcess();                       \
  }

// State 3 is idle, 4 is processing and 5 is stopped. The reasons are a comma-separated list in
// which one blocking entry is enough, whatever its severity: media-needed blocks even as a
// warning. The endings -report, -warning and -error do not matter to the match, but
// media-empty-errors has another ending and so does not block.
TEST(QueueCanPrintTest, StatesAndReasons) {
  struct Case {
    const char* state;
    const char* accepting;
    const char* reasons;
    bool can_print;
  };
  for (const Case& c : {Case{"3", "true", "none", true}, Case{"4", "true", "", true},
                        Case{"5", "true", "paused", false}, Case{"3", "false", "none", false},
                        Case{"3", "true", "offline-report", false},
                        Case{"3", "true", "none,media-empty-error", false},
                        Case{"3", "true", "media-needed-warning", false},
                        Case{"3", "true", "toner-low-warning,cups-waiting-for-job-completed", true},
                        Case{"3", "true", "media-empty-errors", true}}) {
    EXPECT_EQ(QueueCanPrint(c.state, c.accepting, c.reasons), c.can_print)
        << c.state << " " << c.accepting << " " << c.reasons;
  }
}

TEST(CupsPrinterTest, JobArrivesWhole) {
  // START_PRIVATE_CUPS is a macro because GTEST_SKIP and FAIL return from the function they stand
  // in; inside a helper they would leave the test running.
  START_PRIVATE_CUPS(cups);
  ASSERT_TRUE(cups->AddQueue("exams")) << cups->Log();
  CupsPrinter printer("exams");
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady) << cups->Log();
  // The form feed and the UTF-8 character would show up a filter or text conversion on the way to
  // the queue.
  const std::string stream =
      "\r\nAlabama Form A\r\n 1.   Capital?\r\n    a) Montgomery\r\n\f\r\n"
      "\xE2\x95\x94 ok\r\n";
  ASSERT_EQ(printer.SendJob("Alabama Form A", stream), Printer::JobResult::kOk) << cups->Log();
  EXPECT_EQ(cups->WaitForCapture("exams", stream.size()), stream) << cups->Log();
}

TEST(CupsPrinterTest, DefaultDestination) {
  START_PRIVATE_CUPS(cups);
  // An empty name stands for the default destination. The same printer object is used before and
  // after a default is set, so the default has to be looked up at the time of the call, not kept
  // from construction.
  CupsPrinter printer("");
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady) << "no default yet";
  EXPECT_EQ(printer.SendJob("t", "x\r\n"), Printer::JobResult::kNotReady);
  ASSERT_TRUE(cups->AddQueue("main")) << cups->Log();
  ASSERT_TRUE(cups->Tool({"lpadmin", "-d", "main"})) << cups->Log();
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady) << cups->Log();
  ASSERT_EQ(printer.SendJob("t", "x\r\n"), Printer::JobResult::kOk) << cups->Log();
  EXPECT_EQ(cups->WaitForCapture("main", 3), "x\r\n");
}

TEST(CupsPrinterTest, WithoutLibcupsTheQueueIsNotReady) {
  START_PRIVATE_CUPS(cups);
  // The queue exists, so the missing library is what makes the printer not ready.
  ASSERT_TRUE(cups->AddQueue("exams")) << cups->Log();
  CupsPrinter printer("exams", []() -> const CupsLibrary* { return nullptr; });
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(printer.SendJob("t", "x\r\n"), Printer::JobResult::kNotReady);
}

TEST(CupsPrinterTest, StoppedRejectingOrMissingQueueIsNotReady) {
  START_PRIVATE_CUPS(cups);
  ASSERT_TRUE(cups->AddQueue("q")) << cups->Log();
  CupsPrinter printer("q");
  CupsPrinter missing("nosuchqueue");
  EXPECT_EQ(missing.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(missing.SendJob("t", "x\r\n"), Printer::JobResult::kNotReady);
  EXPECT_EQ(missing.LastFailure(), "there is no print queue named nosuchqueue");

  // Each fault is undone before the next one is made, so that one cause at a time explains the
  // refusal. The refused jobs carry different texts, which would show in the capture at the end if
  // the queue had kept one.
  ASSERT_TRUE(cups->Tool({"cupsdisable", "q"})) << cups->Log();
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(printer.SendJob("t", "stopped\r\n"), Printer::JobResult::kNotReady);
  EXPECT_EQ(printer.LastFailure(), "the print queue q is stopped (paused)");
  ASSERT_TRUE(cups->Tool({"cupsenable", "q"})) << cups->Log();
  ASSERT_TRUE(cups->Tool({"cupsreject", "q"})) << cups->Log();
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(printer.SendJob("t", "rejected\r\n"), Printer::JobResult::kNotReady);
  EXPECT_EQ(printer.LastFailure(), "the print queue q is idle and not accepting jobs");
  ASSERT_TRUE(cups->Tool({"cupsaccept", "q"})) << cups->Log();
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady);
  ASSERT_EQ(printer.SendJob("t", "printed\r\n"), Printer::JobResult::kOk);
  EXPECT_EQ(cups->WaitForCapture("q", 9), "printed\r\n") << "nothing refused was printed";
}

// A server that never answers, and one that answers a byte every 0.1 s without end: each check
// or job ends by the printer's time (injected here: 0.3 s instead of 4.5 s), and the printer is
// not ready. The trickle once held a job for minutes, as libcups's time-out never came.
TEST(CupsPrinterTest, AServerThatNeverAnswersOrTricklesIsNotReadyInTime) {
  using std::chrono::milliseconds;
  // Both kinds of server face a check and a job on a named queue and a check on the default
  // destination, six calls in all.
  for (const SilentServer::Answer answer :
       {SilentServer::Answer::kNever, SilentServer::Answer::kTrickle}) {
    SilentServer server(answer);
    ASSERT_TRUE(server.Listening());
    const CupsEnvironment environment(server.Socket());
    const struct {
      const char* queue;
      bool job;
    } cases[] = {{"q", false}, {"q", true}, {"", false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(answer == SilentServer::Answer::kNever ? "silent " : "trickle ") +
                   c.queue + (c.job ? " job" : " check"));
      CupsPrinter printer(c.queue, LoadCupsLibrary, milliseconds(300));
      // The call runs on a thread of its own, so that a hang fails the test instead of holding
      // it; the limit is far beyond the printer's time.
      auto call = std::async(std::launch::async, [&] {
        return c.job ? printer.SendJob("t", "x\r\n") == Printer::JobResult::kNotReady
                     : printer.CheckReady() == Printer::Readiness::kNotReady;
      });
      ASSERT_EQ(call.wait_for(std::chrono::seconds(5)), std::future_status::ready);
      EXPECT_TRUE(call.get());
      EXPECT_NE(printer.LastFailure().find("did not answer"), std::string::npos)
          << printer.LastFailure();
    }
  }
}

// A scheduler that answers until the job's document and then never answers, or closes the
// connection during it: the job never printed, and it is a failed job, never one reported
// printed. The queue's name, which holds an escape sequence, is told as safe text.
TEST(CupsPrinterTest, AJobWhoseDocumentIsNotAnsweredFails) {
  using std::chrono::milliseconds;
  const struct {
    SilentServer::Answer answer;
    const char* failure;
  } cases[] = {
      {SilentServer::Answer::kNotToTheDocument,
       "the print queue 'q'$'\\033'']0;owned'$'\\a' did not take the job: the print server "
       "SERVER did not answer in time"},
      {SilentServer::Answer::kClosesDuringTheDocument,
       "the print queue 'q'$'\\033'']0;owned'$'\\a' did not take the job: the print server "
       "SERVER did not answer"},
  };
  for (const auto& c : cases) {
    SilentServer server(c.answer);
    ASSERT_TRUE(server.Listening());
    const CupsEnvironment environment(server.Socket());
    CupsPrinter printer("", LoadCupsLibrary, milliseconds(500));
    EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady) << printer.LastFailure();
    auto call = std::async(std::launch::async, [&] { return printer.SendJob("t", "x\r\n"); });
    ASSERT_EQ(call.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(call.get(), Printer::JobResult::kFailed) << printer.LastFailure();
    std::string failure = c.failure;
    failure.replace(failure.find("SERVER"), 6, server.Socket().string());
    EXPECT_EQ(printer.LastFailure(), failure);
  }
}

// Test menu choice 4 for Alabama from B:, on the given printer, with the keys given after the
// file's confirmation; false when the keys ran out first.
bool PrintInFileOrder(Harness& h, const std::vector<std::string>& keys) {
  LoadStateData(h.program().data);
  h.program().console.music_on = false;
  h.machine().drives.Put("AL.TST",
                         "Alabama,2,3\r\n\\Capital?\\\r\nMontgomery\r\nMobile\r\nSelma\r\n"
                         "\\Bird?\\\r\nYellowhammer\r\nCardinal\r\nRobin\r\n");
  // All keys are queued before the menu runs: 4, the state's list number 1, the drive B and Enter,
  // then the caller's.
  h.Keys({"4"}).Line("1").Line("B").Keys({keys::kEnter});
  for (const std::string& key : keys) h.Keys({key});
  return h.Run([](Program& p) { RunTestMode(p.console, p.data, p.tests); });
}

TEST(CupsPrinterTest, PrintedFormArrivesWholeAndAStoppedQueueIsReported) {
  START_PRIVATE_CUPS(cups);
  ASSERT_TRUE(cups->AddQueue("exams")) << cups->Log();
  const std::vector<std::string> whole_run = {"Y", keys::kEnter, "0"};
  // The recording printer of a plain Harness gives the bytes that the CUPS queue must receive for
  // the same keys.
  Harness recorded;
  ASSERT_TRUE(PrintInFileOrder(recorded, whole_run));
  ASSERT_EQ(recorded.machine().printer.Jobs().size(), 1u);
  const std::string form = recorded.machine().printer.Jobs()[0].stream;

  CupsPrinter printer("exams");
  Harness printed(1, &printer);
  ASSERT_TRUE(PrintInFileOrder(printed, whole_run)) << printed.ScreenText();
  EXPECT_EQ(cups->WaitForCapture("exams", form.size()), form) << cups->Log();

  ASSERT_TRUE(cups->Tool({"cupsdisable", "exams"})) << cups->Log();
  // With no key after Y the run stops at the printer report, so the last screen presented is that
  // report.
  Harness check(1, &printer);
  EXPECT_FALSE(PrintInFileOrder(check, {"Y"}));
  const Screen& shown = check.machine().terminal.LastPresented();
  EXPECT_EQ(shown.RowCodes(1).substr(0, 48), "PRINTER device not ready. Not on or out of paper");
  EXPECT_EQ(shown.RowCodes(2).substr(0, 13), "CHECK IT OUT.");
  // Enter at the report, at the page header, and at the report of the refused job.
  Harness goes_on(1, &printer);
  EXPECT_TRUE(PrintInFileOrder(goes_on, {"Y", keys::kEnter, keys::kEnter, keys::kEnter, "0"}));
  // Had the refused job been queued, it would print before this one once the queue starts.
  ASSERT_TRUE(cups->Tool({"cupsenable", "exams"})) << cups->Log();
  ASSERT_EQ(printer.SendJob("marker", "marker\r\n"), Printer::JobResult::kOk);
  // The capture still begins with the first form, and the marker is 8 bytes long. A refused job
  // that had been queued would put a second form between them.
  EXPECT_EQ(cups->WaitForCapture("exams", form.size() + 8), form + "marker\r\n");
}

}  // namespace
}  // namespace volandra
