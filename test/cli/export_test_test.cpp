/*
 * Runs one export over five test files, four of which fail in ways of their own, and compares both
 * streams whole. The good file stands fourth, so its line shows that three failures before it do
 * not stop the run, though the status is still 1.
 */
#include "cli/export_test.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/scripted_machine.h"

namespace volandra {
namespace {

TEST(ExportTest, TestsThatAQuestionBankRefusesAreToldAndTheOthersWritten) {
  ScriptedDrives drives;
  drives.Put("GOOD.TST", "G,1,2\r\n\\Q?\\\r\na\r\nb\r\n");
  // The last line is question 2's second choice, present but empty, unlike BROKEN.TST, where the
  // line is absent and the file ends too soon.
  drives.Put("EMPTY.TST", "E,2,2\r\n\\Q?\\\r\na\r\nb\r\n\\R?\\\r\na\r\n\r\n");
  drives.Put("NOTEXT.TST", "N,1,2\r\na\r\nb\r\n");
  drives.Put("BROKEN.TST", "B,1,2\r\n\\Q?\\\r\na\r\n");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(ExportTests(drives,
                        {{"EMPTY.TST", "NOTEXT.TST", "BROKEN.TST", "GOOD.TST", "NONE.TST"},
                         ExportFormat::kMoodleXml,
                         ""},
                        out, err),
            1);
  EXPECT_EQ(out.str(), "wrote GOOD.xml: 1 question\n");
  EXPECT_EQ(err.str(),
            "EMPTY.TST: error: question 2 has an empty choice 2, which a question bank refuses.\n"
            "NOTEXT.TST: error: question 1 has no text, which a question bank needs.\n"
            "BROKEN.TST:3: error: question 1 ends after 1 of 2 choices.\n"
            "NONE.TST: error: the file cannot be opened: No such file or directory.\n");
  EXPECT_EQ(drives.Contents("EMPTY.xml"), "");
  EXPECT_NE(drives.Contents("GOOD.xml"), "");
}

}  // namespace
}  // namespace volandra
