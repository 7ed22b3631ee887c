// The tools as a teacher runs them: the program's arguments, output and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "support/file_contents.h"
#include "support/scripted_machine.h"
#include "support/tmux_session.h"

namespace volandra {
namespace {

// The status stays -1 when the pipe cannot be opened or the command does not end by exiting. An
// exit status runs from 0 to 255, so -1 cannot be taken for one.
struct Ran {
  std::string output;
  int status = -1;
};

// The shell enters the folder first, so relative names in the arguments are found there and files
// the program writes land there. Standard error joins standard output, so one string is compared
// for both. The folder stands in single quotes and its path must hold none; the arguments are left
// for the shell to split.
Ran RunIn(const std::filesystem::path& folder, const std::string& arguments) {
  const std::string command =
      "cd '" + folder.string() + "' && " VOLANDRA_BINARY " " + arguments + " 2>&1";
  Ran ran;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return ran;
  char buffer[4096];
  // Reads to the end of the pipe before pclose, since closing early could stop a program that is
  // still writing.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    ran.output.append(buffer, n);
  const int status = pclose(pipe);
  // pclose gives a wait status, not the exit status itself, so it is unpacked first.
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

TEST(CommandLineTest, ExitStatusOfEachOutcome) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "AK.TST") << "Alaska,1,2\r\n\\Capital?\\\r\nJuneau\r\nNome\r\n";
  std::ofstream(folder.path() / "AL.TST") << "Alabama,2,2\r\nA\r\nB\r\n";
  const struct {
    const char* arguments;
    int status;
    const char* output;
  } cases[] = {
      {"--check AK.TST", 0, "AK.TST: 1 question of 2 choices, \"Alaska\"\n"},
      {"--check AK.TST AL.TST", 1,
       "AK.TST: 1 question of 2 choices, \"Alaska\"\n"
       "AL.TST:3: error: question 2 ends after 0 of 2 choices.\n"},
      {"--check", 2,
       "volandra: --check needs at least one FILE (volandra --help lists the options)\n"},
      {"AK.TST", 2, "volandra: unexpected argument: AK.TST (volandra --help lists the options)\n"},
      {"--make-exams AK.TST --forms 2 --seed 9", 0, "wrote AK_A.EXM\nwrote AK_B.EXM\n"},
      {"--make-exams AK.TST", 2,
       "volandra: --make-exams needs --forms N (volandra --help lists the options)\n"},
      {"--make-exams AL.TST --forms 1", 1,
       "AL.TST:3: error: question 2 ends after 0 of 2 choices.\n"},
      {"--make-exams AK.TST --forms 1 --print --printer=file:paper.txt", 0,
       "printed Alaska Form A\n"},
      {"--progress --record=AK.TST", 1,
       "AK.TST:1: error: the first line is not the header of a study record\n"},
      {"--progress --record=none.tsv", 1,
       "none.tsv: error: the study record cannot be opened: No such file or directory\n"},
      {"--progress --format=tsv " VOLANDRA_TEST_DATA "/record/other.tsv", 0,
       "record\tstudent\tanswers\tright\tshare right\tshare name\tshare capital\tshare "
       "region\tshare rank\tshare date\tshare nickname\tshare map\tsessions\tlast session\tshare right first "
       "sessions\tshare right last sessions\tmissed most\n" VOLANDRA_TEST_DATA
       "/record/other.tsv\t\t2\t1\t0.50\t\t\t\t0.50\t\t\t\t1\t2026-12-20T10:00:00Z\t\t\tTX 1\n"
       "\nrecord\tstudent\ttest\ttime\tright\twrong\tquestions\n"
       "\nstate\tname\tstudents\tmisses\nTX\tTexas\t1\t1\n"},
  };
  for (const auto& c : cases) {
    const Ran ran = RunIn(folder.path(), c.arguments);
    EXPECT_EQ(ran.status, c.status) << c.arguments;
    EXPECT_EQ(ran.output, c.output) << c.arguments;
  }
  // The program was given relative names, so its files are in the test's folder: the second form
  // from the case with two forms, and the paper from the printing case.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "AK_B.EXM"));
  const std::string printed = FileContents(folder.path() / "paper.txt");
  EXPECT_TRUE(printed.starts_with("\r\nAlaska Form A")) << printed;
}

// The tools read what a shell hands them: "-" and /dev/stdin as a pipe or a redirection, and a
// drive under "~" that no shell has expanded (the quotes keep every shell from it).
TEST(CommandLineTest, ReadsStandardInputAndExpandsTheHomeFolder) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.path() / "exams");
  std::ofstream(folder.path() / "exams/AK.TST")
      << "Alaska,1,2\r\n\\Capital?\\\r\nJuneau\r\nNome\r\n";
  // The assignment reaches just the command right after it. In the two piped cases that is cat; in
  // the other three it is the program, and the two with ~ need it there.
  const std::string in =
      "cd '" + folder.path().string() + "' && HOME='" + folder.path().string() + "' ";
  const std::string loaded = ": 1 question of 2 choices, \"Alaska\"\n";
  for (const auto& [command, output] : std::initializer_list<std::pair<std::string, std::string>>{
           {"cat exams/AK.TST | " VOLANDRA_BINARY " --check -", "-" + loaded},
           {"cat exams/AK.TST | " VOLANDRA_BINARY " --check /dev/stdin", "/dev/stdin" + loaded},
           {VOLANDRA_BINARY " --check - <exams/AK.TST", "-" + loaded},
           {VOLANDRA_BINARY " --drive 'B=~/exams' --check B:AK.TST", "B:AK.TST" + loaded},
           {VOLANDRA_BINARY " --drive 'b=~' --check B:exams/AK.TST", "B:exams/AK.TST" + loaded},
       }) {
    // echo puts the status after the output, so one string checks both. For a pipeline, $? is that
    // of its last command, here the program.
    EXPECT_EQ(ShellOutput(in + command + " 2>&1; echo $?"), output + "0\n") << command;
  }
}

}  // namespace
}  // namespace volandra
