/*
 * Checks when a print queue counts as able to print and what becomes of a job sent to it. The
 * first test hands state, accepting flag and reasons straight to QueueCanPrint and needs no
 * scheduler. The others run CupsPrinter against a private scheduler, change its queues with the
 * CUPS command-line tools, and compare readiness, the result of sending and the bytes the queue
 * captured.
 */
#include "platform/cups_printer.h"

#include <gtest/gtest.h>

#include "platform/private_cups.h"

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

TEST(QueueCanPrintTest, StatesAndReasons) {
  struct Case {
    const char* state;
    const char* accepting;
    const char* reasons;
    bool can_print;
  };
  // One blocking entry anywhere in the comma list is enough: "none,media-empty-error" is refused
  // for its second entry. The severity ending does not soften a blocking reason, as
  // media-needed-warning shows, but the name must match whole: media-empty-errors is no such
  // reason and passes.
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
  // The macro declares `cups` and may leave the test through GTEST_SKIP or FAIL, so it must stand
  // in the test body itself, not in a helper.
  START_PRIVATE_CUPS(cups);
  ASSERT_TRUE(cups->AddQueue("exams")) << cups->Log();
  CupsPrinter printer("exams");
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady) << cups->Log();
  // The form feed, the leading blanks and the three-byte UTF-8 box glyph must all come through
  // unchanged.
  const std::string stream =
      "\r\nAlabama Form A\r\n 1.   Capital?\r\n    a) Montgomery\r\n\f\r\n"
      "\xE2\x95\x94 ok\r\n";
  ASSERT_EQ(printer.SendJob("Alabama Form A", stream), Printer::JobResult::kOk) << cups->Log();
  EXPECT_EQ(cups->WaitForCapture("exams", stream.size()), stream) << cups->Log();
}

TEST(CupsPrinterTest, DefaultDestination) {
  START_PRIVATE_CUPS(cups);
  CupsPrinter printer("");
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady) << "no default yet";
  EXPECT_EQ(printer.SendJob("t", "x\r\n"), Printer::JobResult::kNotReady);
  ASSERT_TRUE(cups->AddQueue("main")) << cups->Log();
  ASSERT_TRUE(cups->Tool({"lpadmin", "-d", "main"})) << cups->Log();
  // The same printer object turns ready once "main" is the default, so the destination must be
  // looked up at each call, not fixed at construction.
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady) << cups->Log();
  ASSERT_EQ(printer.SendJob("t", "x\r\n"), Printer::JobResult::kOk) << cups->Log();
  EXPECT_EQ(cups->WaitForCapture("main", 3), "x\r\n");
}

TEST(CupsPrinterTest, StoppedRejectingOrMissingQueueIsNotReady) {
  START_PRIVATE_CUPS(cups);
  ASSERT_TRUE(cups->AddQueue("q")) << cups->Log();
  CupsPrinter printer("q");
  CupsPrinter missing("nosuchqueue");
  EXPECT_EQ(missing.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(missing.SendJob("t", "x\r\n"), Printer::JobResult::kNotReady);

  // A disabled CUPS queue still accepts jobs and holds them, so SendJob itself has to refuse. The
  // queue is enabled again before cupsreject, which leaves rejection as the only cause in the
  // second half.
  ASSERT_TRUE(cups->Tool({"cupsdisable", "q"})) << cups->Log();
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(printer.SendJob("t", "stopped\r\n"), Printer::JobResult::kNotReady);
  ASSERT_TRUE(cups->Tool({"cupsenable", "q"})) << cups->Log();
  ASSERT_TRUE(cups->Tool({"cupsreject", "q"})) << cups->Log();
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(printer.SendJob("t", "rejected\r\n"), Printer::JobResult::kNotReady);
  ASSERT_TRUE(cups->Tool({"cupsaccept", "q"})) << cups->Log();
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady);
  ASSERT_EQ(printer.SendJob("t", "printed\r\n"), Printer::JobResult::kOk);
  // Had the "stopped" job been held, cupsenable would have released it ahead of these 9 bytes.
  EXPECT_EQ(cups->WaitForCapture("q", 9), "printed\r\n") << "nothing refused was printed";
}

}  // namespace
}  // namespace volandra
