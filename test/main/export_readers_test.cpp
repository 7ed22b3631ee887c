// What --export writes, read back by readers that are not ours: gift-pegjs from npm for GIFT,
// python3's xml.etree for Moodle XML, and its zipfile and xml.etree for the QTI package. Each
// must hold every question of the fifty sample tests, and of a test full of the formats' marks,
// with its right answer; the GIFT, imported again, gives back each test byte for byte.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "exams/forms.h"
#include "exams/tst_file.h"
#include "machine/cp437.h"
#include "support/command_output.h"
#include "support/file_contents.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = VOLANDRA_SOURCE_DIR "/samples";
const std::string kReaders = VOLANDRA_SOURCE_DIR "/test/formats/";

// The fifty samples, then the marks of GIFT and XML in text, choices and title, and a question
// of two lines.
std::vector<fs::path> TestFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kSamples)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  files.push_back(VOLANDRA_TEST_DATA "/formats/MARKS.TST");
  return files;
}

// The readers' lines for a test: `heading` and the title, then each question's text, right
// answer and wrong answers, tab-separated.
std::string ReadersLines(const fs::path& path, const std::string& heading) {
  ScriptedDrives drives;
  std::unique_ptr<InputFile> file = drives.OpenForReading(path.string());
  const TestFileOutcome outcome = ReadTestFile(*file);
  EXPECT_TRUE(outcome.test) << path;
  if (!outcome.test) return "";
  const LoadedTest& test = *outcome.test;
  std::string lines = heading + "\t" + Cp437ToUtf8(test.title) + "\n";
  for (int q = 1; q <= test.question_count; ++q) {
    const TestQuestion& question = test.questions[q];
    std::string text;
    for (const ShownLine& line : ShownQuestionLines(question)) {
      text += (text.empty() ? "" : " ") + Cp437ToUtf8(line.text);
    }
    lines += text;
    for (int c = 1; c <= test.choice_count; ++c) lines += "\t" + Cp437ToUtf8(question.choices[c]);
    lines += "\n";
  }
  return lines;
}

class ExportReadersTest : public ::testing::Test {
 protected:
  // Exports every sample test into the folder; the files written, in the order of the names.
  std::string Export(const std::string& format, const std::string& extension) {
    std::string command = std::string(VOLANDRA_BINARY) + " --export=" + format + " --out '" +
                          folder_.path().string() + "'";
    std::string files;
    for (const fs::path& path : paths_) {
      command += " '" + path.string() + "'";
      files += " '" + (folder_.path() / (path.stem().string() + extension)).string() + "'";
    }
    int status = -1;
    const std::string output = CommandOutput(command + " 2>&1", status);
    EXPECT_EQ(status, 0) << output;
    return files;
  }

  void ExpectReadBack(const std::string& reader, const std::string& files,
                      const std::string& heading, const std::string& category_prefix = "") {
    int status = -1;
    const std::string read = CommandOutput(reader + files + " 2>&1", status);
    ASSERT_EQ(status, 0) << read;
    std::string expected;
    for (const fs::path& path : paths_) {
      std::string lines = ReadersLines(path, heading);
      lines.insert(heading.size() + 1, category_prefix);
      expected += lines;
    }
    // Line by line, so that a fault shows the question it is in.
    std::istringstream read_lines(read);
    std::istringstream expected_lines(expected);
    std::string read_line;
    std::string expected_line;
    for (int line = 1; std::getline(expected_lines, expected_line); ++line) {
      std::getline(read_lines, read_line);
      ASSERT_EQ(read_line, expected_line) << "line " << line << " of " << reader;
    }
    EXPECT_FALSE(std::getline(read_lines, read_line)) << read_line;
  }

  TemporaryFolder folder_;
  std::vector<fs::path> paths_ = TestFiles();
};

TEST_F(ExportReadersTest, GiftParserFromNpmReadsEveryQuestionAndItsRightAnswer) {
  ASSERT_EQ(paths_.size(), 51u);
  const std::string files = Export("gift", ".gift");
  ExpectReadBack("node " + kReaders + "read_gift.js", files, "category");
}

TEST_F(ExportReadersTest, ImportOfTheGiftGivesBackEverySampleByteForByte) {
  Export("gift", ".gift");
  const fs::path again = folder_.path() / "again";
  fs::create_directory(again);
  for (const fs::path& path : paths_) {
    const std::string name = path.stem().string();
    int status = -1;
    const std::string output = CommandOutput(std::string(VOLANDRA_BINARY) + " --import '" +
                                                 (folder_.path() / (name + ".gift")).string() +
                                                 "' --out '" + again.string() + "' 2>&1",
                                             status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FileContents(again / (name + ".TST")), FileContents(path)) << name;
  }
}

TEST_F(ExportReadersTest, PythonReadsEveryQuestionOfTheMoodleXml) {
  const std::string files = Export("moodle-xml", ".xml");
  ExpectReadBack("python3 " + kReaders + "read_moodle_xml.py", files, "category", "$course$/");
}

TEST_F(ExportReadersTest, PythonReadsEveryItemOfTheQtiPackages) {
  const std::string files = Export("qti", ".zip");
  ExpectReadBack("python3 " + kReaders + "read_qti.py", files, "title");
  int status = -1;
  const std::string tested =
      CommandOutput("unzip -tq" + files.substr(0, files.find(' ', 1)) + " 2>&1", status);
  EXPECT_EQ(status, 0) << tested;
}

}  // namespace
}  // namespace volandra
