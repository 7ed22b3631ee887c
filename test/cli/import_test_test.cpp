/*
 * Imports questions in CSV, GIFT and Aiken form on scripted drives and compares the status, the
 * messages and the bytes of the test file made. The sources hold the same two questions, so one
 * expected text serves for all, and the files made are read back by the check. The later tests
 * look at what is told, and what is left on the drive, when the input is faulty, too long or
 * absent or the output folder does not exist.
 */
#include "cli/import_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/check_tests.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

ToolRun Import(ScriptedDrives& drives, const ImportRequest& request) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = ImportTest(drives, request, out, err);
  return {status, out.str(), err.str()};
}

constexpr const char* kGift =
    "$CATEGORY: Alabama\n\nCapital of Alabama? {=Montgomery ~Mobile ~Selma}\n\n"
    "Largest city? {=Huntsville ~Mobile ~Dothan}\n";
// The right answer moves to the front: the choices Mobile, Montgomery, Selma with ANSWER: B must
// come out as Montgomery, Mobile, Selma.
constexpr const char* kAiken =
    "Capital of Alabama?\nA. Mobile\nB. Montgomery\nC. Selma\nANSWER: B\n\n"
    "Largest city?\nA. Huntsville\nB. Mobile\nC. Dothan\nANSWER: A\n";
constexpr const char* kCsv =
    "Question,Right answer,Wrong answer,Wrong answer\r\nCapital of Alabama?,Montgomery,Mobile,"
    "Selma\r\nLargest city?,Huntsville,Mobile,Dothan\r\n";
constexpr const char* kQuestions =
    "\\Capital of Alabama?\\\r\nMontgomery\r\nMobile\r\nSelma\r\n"
    "\\Largest city?\\\r\nHuntsville\r\nMobile\r\nDothan\r\n";

TEST(ImportTest, EachFormatMakesTheSameTestFileThatTheCheckPasses) {
  const struct {
    const char* name;
    const char* content;
    const char* format;
    std::optional<std::string> title_given;
    const char* title;
  } cases[] = {
      {"al.csv", kCsv, "", std::nullopt, "al"},
      {"al.gift", kGift, "", std::nullopt, "Alabama"},
      // Aiken is told by its answer lines, GIFT by having none.
      {"al.txt", kAiken, "", std::nullopt, "al"},
      {"al.txt", kGift, "", std::nullopt, "Alabama"},
      {"al.questions", kCsv, "csv", std::nullopt, "al"},
      {"al.gift", kGift, "", "Alabama, 1986", "Alabama, 1986"},
  };
  for (const auto& c : cases) {
    // New drives for each case, so an AL.TST left by one case cannot pass for the next one's.
    ScriptedDrives drives;
    drives.Put(c.name, c.content);
    std::filesystem::create_directories(drives.Folder() / "tests");
    const ToolRun run = Import(drives, {c.name, c.format, c.title_given, "tests"});
    ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err;
    // A title in the request goes before the GIFT category, and the category before the file's
    // name: al.gift gives Alabama, while al.csv, with no category, gives al.
    EXPECT_EQ(run.out,
              "wrote tests/AL.TST: 2 questions of 3 choices, \"" + std::string(c.title) + "\"\n");
    EXPECT_EQ(run.err, "");
    // The title is written in quotes, so the comma in "Alabama, 1986" does not end the header's
    // first field.
    EXPECT_EQ(drives.Contents("tests/AL.TST"),
              "\"" + std::string(c.title) + "\",2,3\r\n" + kQuestions);
    std::ostringstream check;
    EXPECT_EQ(CheckTestFiles(drives, {"tests/AL.TST"}, check), 0) << check.str();
  }
}

TEST(ImportTest, AFileWithErrorsWritesNothingAndFails) {
  ScriptedDrives drives;
  drives.Put("AL.TST", "kept\r\n");
  drives.Put("al.gift",
             "Good? {=a ~b ~c}\n\nTrue? {T}\n\nShort? {=a ~b}\n\n"
             "\xE2\x80\x9CQuoted\xE2\x80\x9D? {=a ~b ~c}\n");
  const ToolRun run = Import(drives, {"al.gift", "", std::nullopt, ""});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "al.gift:7: warning: \xE2\x80\x9C (U+201C) is not in code page 437: the test has \" "
            "instead.\n"
            "al.gift:7: warning: \xE2\x80\x9D (U+201D) is not in code page 437: the test has \" "
            "instead.\n"
            "al.gift:3: error: a true-false question; a test holds multiple-choice questions "
            "only.\n"
            "al.gift:5: error: the question has 2 answers where most have 3; a test has one "
            "number of choices.\n"
            "al.gift: 2 errors in the gift file; no test file written.\n");
  EXPECT_EQ(drives.Contents("AL.TST"), "kept\r\n");
}

TEST(ImportTest, FilesThatCannotBeReadOrWrittenAreTold) {
  ScriptedDrives drives;
  EXPECT_EQ(Import(drives, {"none.csv", "", std::nullopt, ""}).err,
            "none.csv: error: the file cannot be opened: No such file or directory.\n");
  drives.Put("long.csv", "A?,a,b\n" + std::string(70000, 'x') + "\n");
  EXPECT_EQ(Import(drives, {"long.csv", "", std::nullopt, ""}).err,
            "long.csv:2: error: the line is longer than 65,536 characters.\n"
            "long.csv: 1 error in the csv file; no test file written.\n");
  drives.Put("al.csv", kCsv);
  const ToolRun run = Import(drives, {"al.csv", "", std::nullopt, "missing"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "volandra: missing/AL.TST: the file cannot be created: No such file or directory\n");
}

}  // namespace
}  // namespace volandra
