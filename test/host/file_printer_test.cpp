#include "host/file_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "host/printer_choice.h"
#include "support/file_contents.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

class FilePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "volandra-printer-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(FilePrinterTest, JobsAreAppended) {
  const fs::path path = folder_ / "printer.txt";
  std::ofstream(path, std::ios::binary) << "earlier\r\n";
  FilePrinter printer(path);
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kReady);
  EXPECT_EQ(printer.SendJob("A", "one\r\n\f\r\n"), Printer::JobResult::kOk);
  EXPECT_EQ(printer.SendJob("B", "two\r\n"), Printer::JobResult::kOk);
  EXPECT_EQ(FileContents(path), "earlier\r\none\r\n\f\r\ntwo\r\n");
}

TEST_F(FilePrinterTest, NoFolderIsNotReady) {
  FilePrinter printer(folder_ / "missing" / "printer.txt");
  EXPECT_EQ(printer.CheckReady(), Printer::Readiness::kNotReady);
  EXPECT_EQ(printer.SendJob("A", "one\r\n"), Printer::JobResult::kNotReady);
}

// A printer pipe: nobody reads it, a reader that goes away after 100 bytes, a reader that never
// reads. None holds the printer beyond its time (none here: each outcome is known at once), and
// a reader gone is a failed job, not the end of the program (which ignores SIGPIPE, as here).
TEST_F(FilePrinterTest, APipeWithoutAReaderIsNotReadyAndAReaderThatStopsFailsTheJob) {
  std::signal(SIGPIPE, SIG_IGN);
  const fs::path fifo = folder_ / "printer";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string job(200000, 'x');
  FilePrinter printer(fifo, std::chrono::milliseconds(0));
  // A hang fails the test instead of holding it.
  const auto within = [](auto call) {
    auto result = std::async(std::launch::async, call);
    EXPECT_EQ(result.wait_for(std::chrono::seconds(6)), std::future_status::ready);
    return result.get();
  };
  EXPECT_EQ(within([&] { return printer.CheckReady(); }), Printer::Readiness::kNotReady);
  EXPECT_EQ(printer.LastFailure(), "nothing reads from " + fifo.string());
  EXPECT_EQ(within([&] { return printer.SendJob("A", job); }), Printer::JobResult::kNotReady);

  std::thread reader([&] {
    const int fd = open(fifo.c_str(), O_RDONLY);
    char bytes[100];
    EXPECT_EQ(read(fd, bytes, sizeof bytes), 100);
    close(fd);
  });
  FilePrinter waiting(fifo);
  EXPECT_EQ(within([&] { return waiting.SendJob("A", job); }), Printer::JobResult::kFailed);
  reader.join();
  EXPECT_EQ(waiting.LastFailure(), "cannot write to " + fifo.string() + ": Broken pipe");

  const int never_read = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_EQ(within([&] { return printer.SendJob("A", job); }), Printer::JobResult::kFailed);
  EXPECT_EQ(printer.LastFailure(),
            "nothing took the rest of the job at " + fifo.string() + " in time");
  close(never_read);
}

TEST(MakePrinterTest, Choices) {
  EXPECT_NE(dynamic_cast<FilePrinter*>(MakePrinter("file:/tmp/x").get()), nullptr);
  for (const char* bad : {"cups:", "file:", "lpt1", "CUPS"}) {
    EXPECT_FALSE(IsPrinterChoice(bad)) << bad;
    EXPECT_EQ(MakePrinter(bad), nullptr) << bad;
  }
  EXPECT_FALSE(IsPrinterChoice(""));
#ifdef VOLANDRA_WITH_CUPS
  EXPECT_NE(MakePrinter("cups"), nullptr);
  EXPECT_NE(MakePrinter("cups:exams"), nullptr);
  EXPECT_EQ(MakePrinter(""), nullptr);
#else
  // No printer chosen in a build without CUPS: one that is never ready stands in.
  EXPECT_EQ(MakePrinter("cups"), nullptr);
  const std::unique_ptr<Printer> none = MakePrinter("");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->CheckReady(), Printer::Readiness::kNotReady);
#endif
}

}  // namespace
}  // namespace volandra
