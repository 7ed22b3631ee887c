#include "host/file_printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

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
