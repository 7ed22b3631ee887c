#include "exams/test_output.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/output_target.h"
#include "exams/test_forms.h"
#include "machine/cp437.h"

namespace volandra {
namespace {

constexpr int kPrinterRandomized = 2;
constexpr int kDiskRandomized = 3;
constexpr int kPrinterInFileOrder = 4;
constexpr int kMaxVersions = 26;
// A printed page takes a page break once its count of lines is above this.
constexpr int kPageLines = 54;

// The state of one run, from the dialogue to the last version.
struct OutputRun {
  int Choice = 0;
  int VersionCount = 1;
  bool WantAnswerKey = false;
  char Drive = 'B';
  std::string PageHeader;
  int PageNumber = 1;
  int PageLineCount = 0;
  // The answer key line of each position of the version; entry 0 unused.
  std::vector<std::string> AnswerKey;
  std::optional<OutputTarget> Target;
};

enum class VersionsEnd { kFinished, kInFileOrder, kDiskFailed };

bool IsLeaveKey(std::string_view key) {
  return key == "/" || key == "\x1B";
}

// Shows the counts and the header; false when the user does not confirm them.
bool ConfirmCounts(Program& program) {
  const LoadedTest& test = program.tests.Loaded;
  ClearScreen(program);
  // Each piece under the wrap rule: a long title moves only what no longer fits.
  PrintAt(program, 5, 5, " The number of questions for ( ");
  PrintText(program, test.Title);
  PrintText(program, " ) are (");
  PrintNumber(program, test.QuestionCount);
  PrintText(program, ") and");
  PrintAt(program, 6, 1, "  the number of choices per question are (");
  PrintNumber(program, test.ChoiceCount);
  PrintText(program, ").");
  PrintAt(program, 7, 1, "  The header is ... ( ");
  PrintText(program, test.Title);
  PrintText(program, " ).");
  DrawFrame(program, 1, 75, 4, 8, 233);
  for (;;) {
    PrintAt(program, 10, 5, "Correct (Y/N)? ");
    ReadChoiceKey(program);
    const std::string& key = program.shell.LastKey;
    if (key == "Y") return true;
    if (key == "N" || key == "/") return false;
    ShowEntryError(program, "Type Y or N [or /] only.");
  }
}

// False when the user leaves.
bool ReadVersionCount(Program& program, OutputRun& run) {
  ShellState& shell = program.shell;
  for (;;) {
    PrintAt(program, 12, 5, "How many versions do you wish (26 max.) [1] ...");
    shell.EntryRow = CursorRow(program);
    shell.EntryColumn = CursorColumn(program);
    // Blank what an earlier entry left, so that a question asked again looks new.
    PrintText(program, std::string(static_cast<std::size_t>(80 - shell.EntryColumn), ' '));
    MoveCursor(program, shell.EntryRow, shell.EntryColumn);
    const std::string line = ReadLine(program, "");
    if (line.empty() || line == " ") {
      run.VersionCount = 1;
      return true;
    }
    if (IsLeaveEntry(line)) return false;
    if (line[0] < '1' || line[0] > '9') continue;
    const double value = std::nearbyint(NumericValue(line));
    run.VersionCount = value > kMaxVersions ? kMaxVersions
                       : value < 1          ? 1
                                            : static_cast<int>(value);
    if (run.VersionCount <= 10) return true;
    const std::string key = ShowEntryError(program, "Do you really want more then 10? [Y/N] ");
    if (key == "N") continue;
    return !IsLeaveKey(key);
  }
}

// False when the user leaves.
bool AskAnswerKey(Program& program, OutputRun& run) {
  PrintAt(program, 5, 15, "Do you wish the answer key (Y/N) [N] ");
  ReadChoiceKey(program);
  if (program.shell.LeaveRequested) return false;
  run.WantAnswerKey = program.shell.LastKey == "Y";
  return true;
}

void ShowPrinterReport(Program& program, Printer::JobResult result) {
  ClearScreen(program);
  Beep(program);
  if (result == Printer::JobResult::kNotReady) {
    PrintAt(program, 1, 1, "PRINTER device not ready. Not on or out of paper");
    PrintAt(program, 2, 1, "CHECK IT OUT.");
  }
  WaitForEnter(program);
  program.shell.FailureFlag = true;
}

void ShowDiskReport(Program& program) {
  ClearScreen(program);
  Beep(program);
  PrintAt(program, 1, 1, "  The disk or drive is not available.  Check and try again.");
  WaitForEnter(program);
  program.shell.FailureFlag = true;
}

// The drive, or a ready printer. False when the user leaves.
bool AskTarget(Program& program, OutputRun& run) {
  if (run.Choice == kDiskRandomized) {
    PrintAt(program, 7, 10, "Enter drive on which you wish the test printed [B] ");
    ReadChoiceKey(program);
    if (program.shell.LeaveRequested) return false;
    const std::string& key = program.shell.LastKey;
    run.Drive = key == " " || key == "\r" ? 'B' : key[0];
    PrintAt(program, 9, 10, std::string("Check ... Disk in place in ") + run.Drive + ": ?");
    return true;
  }
  PrintAt(program, 7, 10, "Check Printer: (On?  Top of Page?). Press [ENTER] when ready.");
  // The queue is asked for its state: a character sent to try the printer would be printed.
  program.shell.FailureFlag = false;
  if (program.machine.printer.CheckReady() == Printer::Readiness::kNotReady) {
    ShowPrinterReport(program, Printer::JobResult::kNotReady);
  }
  return true;
}

void WritePageHeader(Program& program, OutputRun& run) {
  OutputTarget& target = *run.Target;
  if (target.IsPrinter()) WaitForEnter(program);
  target.EndLine();
  target.Text(run.PageHeader);
  target.TabTo(56);
  target.Text("Page " + NumberInTwoColumns(run.PageNumber));
  target.EndLine();
  target.EndLine();
  target.EndLine();
  ++run.PageNumber;
  run.PageLineCount = 4;
}

// Writes the question shown at the position, and keeps its answer key line.
void WriteQuestionBlock(Program& program, OutputRun& run, int position) {
  const LoadedTest& test = program.tests.Loaded;
  const TestQuestion& question =
      test.Questions[static_cast<std::size_t>(program.tests.QuestionOrder[position])];
  OutputTarget& target = *run.Target;
  const std::vector<int> choice_order = run.Choice == kPrinterInFileOrder
                                            ? IdentityOrder(test.ChoiceCount)
                                            : MakeRandomOrder(program, test.ChoiceCount);
  target.Text(NumberInTwoColumns(position) + (target.IsPrinter() ? "." : ":"));
  const std::vector<ShownLine> lines = ShownQuestionLines(question);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int column = i == 0 ? 6 : 3;
    target.TabTo(lines[i].closing && target.IsPrinter() ? column + 1 : column);
    target.Text(lines[i].text);
    target.EndLine();
  }
  for (int j = 1; j <= test.ChoiceCount; ++j) {
    target.TabTo(5);
    target.Text(std::string(1, static_cast<char>(96 + j)) + ") ");
    target.Text(question.Choices[static_cast<std::size_t>(choice_order[j])]);
    target.EndLine();
  }
  target.EndLine();
  run.PageLineCount += static_cast<int>(lines.size()) + test.ChoiceCount + 2;
  run.AnswerKey[static_cast<std::size_t>(position)] = AnswerKeyLine(position, choice_order);
}

void WriteAnswerKey(Program& program, OutputRun& run) {
  OutputTarget& target = *run.Target;
  PrintAt(program, 15, 5, "Printing your Answer Key for ");
  PrintText(program, run.PageHeader);
  if (!target.IsPrinter()) {
    target.EndLine();
    target.EndLine();
  }
  target.Text(run.PageHeader);
  target.EndLine();
  target.EndLine();
  for (std::size_t p = 1; p < run.AnswerKey.size(); ++p) {
    target.Text(run.AnswerKey[p]);
    target.EndLine();
  }
  if (target.IsPrinter()) target.FormFeed();
}

// Sends the version to the printer; a failure is reported and the run goes on.
void SendVersion(Program& program, OutputRun& run) {
  program.shell.FailureFlag = false;
  const Printer::JobResult result =
      program.machine.printer.SendJob(Cp437ToUtf8(run.PageHeader), run.Target->TakeJob());
  if (result != Printer::JobResult::kOk) ShowPrinterReport(program, result);
}

// The exam file's name: B:AL_A.EXM for list number 1, version 1, drive B.
std::string ExamFileName(const Program& program, const OutputRun& run, int version) {
  const std::string& postal_code =
      program.data.PostalCodes[static_cast<std::size_t>(program.tests.ListNumber)];
  return std::string(1, run.Drive) + ":" + postal_code + "_" + static_cast<char>(64 + version) +
         ".EXM";
}

// Writes the versions from `version` on; on a disk failure, `version` is the one to write again.
VersionsEnd WriteVersions(Program& program, OutputRun& run, int& version) {
  const LoadedTest& test = program.tests.Loaded;
  for (; version <= run.VersionCount; ++version) {
    ClearScreen(program);
    run.PageNumber = 1;
    if (run.Choice == kDiskRandomized) {
      PrintAt(program, 8, 12, std::string("Opening your file on drive ") + run.Drive);
      program.shell.FailureFlag = false;
      // Only a drive letter names a drive; any other key would make a file of the host.
      std::unique_ptr<OutputFile> file;
      if (run.Drive >= 'A' && run.Drive <= 'Z') {
        file = program.machine.drives.CreateFile(ExamFileName(program, run, version));
      }
      if (file == nullptr) {
        ShowDiskReport(program);
        return VersionsEnd::kDiskFailed;
      }
      run.Target.emplace(std::move(file));
    } else {
      run.Target.emplace();
    }
    if (run.Choice == kPrinterInFileOrder) {
      run.PageHeader = test.Title;
      program.tests.QuestionOrder = IdentityOrder(test.QuestionCount);
    } else {
      run.PageHeader = test.Title + " Form " + static_cast<char>(64 + version);
      ShowRandomizingNotice(program, run.PageHeader);
    }
    run.AnswerKey.assign(static_cast<std::size_t>(test.QuestionCount) + 1, "");
    WritePageHeader(program, run);
    for (int p = 1; p <= test.QuestionCount; ++p) {
      WriteQuestionBlock(program, run, p);
      MoveCursor(program, 12, 15);
      PrintText(program, " Writing #");
      PrintNumber(program, p);
      if (run.Target->Failed()) break;
      if (run.Target->IsPrinter() && run.PageLineCount > kPageLines && p != test.QuestionCount) {
        run.Target->FormFeed();
        WritePageHeader(program, run);
      }
    }
    if (run.Choice == kPrinterInFileOrder) {
      SendVersion(program, run);
      return VersionsEnd::kInFileOrder;
    }
    if (run.Choice == kPrinterRandomized) run.Target->FormFeed();
    if (run.WantAnswerKey && !run.Target->Failed()) WriteAnswerKey(program, run);
    if (run.Choice == kDiskRandomized) {
      // A disk that fills up is treated like one that is not there: the earlier file stays.
      const bool written = run.Target->CloseFile();
      run.Target.reset();
      if (!written) {
        ShowDiskReport(program);
        return VersionsEnd::kDiskFailed;
      }
      continue;
    }
    SendVersion(program, run);
    if (version < run.VersionCount) {
      // Above the Enter prompt, which takes rows 23 and 24.
      PrintAt(program, 21, 5, "Check your Printer alignment.");
      WaitForEnter(program);
    }
  }
  return VersionsEnd::kFinished;
}

}  // namespace

void RunTestOutput(Program& program, int choice) {
  OutputRun run;
  run.Choice = choice;
  if (!ConfirmCounts(program)) return;
  int version = 1;
  if (choice != kPrinterInFileOrder && !ReadVersionCount(program, run)) return;
  ClearScreen(program);
  ApplyTextColours(program);
  for (int i = 1; i <= 3; ++i) PlayTone(program, 4000.0 * i, 5 + i);
  if (choice != kPrinterInFileOrder && !AskAnswerKey(program, run)) return;
  for (;;) {
    if (!AskTarget(program, run)) return;
    const VersionsEnd end = WriteVersions(program, run, version);
    if (end == VersionsEnd::kInFileOrder) return;
    if (end == VersionsEnd::kFinished) break;
  }
  ClearScreen(program);
  PrintAt(program, 1, 1, "Your exam(s) has been printed.");
  WaitForEnter(program);
}

}  // namespace volandra
