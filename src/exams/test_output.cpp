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
#include "exams/file_text.h"
#include "exams/output_target.h"
#include "exams/test_forms.h"
#include "machine/cp437.h"

namespace volandra {
namespace {

constexpr int kMaxVersions = 26;
// A printed page takes a page break once its count of lines is above this.
constexpr int kPageLines = 54;

// The state of one run, from the dialogue to the last version.
struct OutputRun {
  OutputRun(const StateData& data, TestState& tests, ExamOutput output)
      : data(data), tests(tests), output(output) {}
  const StateData& data;
  TestState& tests;
  ExamOutput output;
  int version_count = 1;
  bool want_answer_key = false;
  char drive = 'B';
  std::string page_header;
  int page_number = 1;
  int page_line_count = 0;
  // The answer key line of each position of the version; entry 0 unused.
  std::vector<std::string> answer_key;
  std::optional<OutputTarget> target;
  int printed_count = 0;  // versions the printer took
};

enum class VersionsEnd { kFinished, kInFileOrder, kDiskFailed };

bool IsLeaveKey(std::string_view key) {
  return key == "/" || key == "\x1B";
}

// Shows the counts and the header; false when the user does not confirm them.
bool ConfirmCounts(Console& console, const LoadedTest& test) {
  ClearScreen(console);
  // Each piece under the wrap rule: a long title moves only what no longer fits.
  PrintAt(console, 5, 5, " The number of questions for ( ");
  PrintText(console, test.title);
  PrintText(console, " ) are (");
  PrintNumber(console, test.question_count);
  PrintText(console, ") and");
  PrintAt(console, 6, 1, "  the number of choices per question are (");
  PrintNumber(console, test.choice_count);
  PrintText(console, ").");
  PrintAt(console, 7, 1, "  The header is ... ( ");
  PrintText(console, test.title);
  PrintText(console, " ).");
  DrawFrame(console, 1, 75, 4, 8, 233);
  for (;;) {
    PrintAt(console, 10, 5, "Correct (Y/N)? ");
    const ChoiceKey read = ReadChoiceKey(console);
    if (read.key == "Y") return true;
    if (read.key == "N" || read.key == "/") return false;
    ShowEntryError(console, "Type Y or N [or /] only.", read.entry);
  }
}

// False when the user leaves.
bool ReadVersionCount(Console& console, OutputRun& run) {
  for (;;) {
    PrintAt(console, 12, 5, "How many versions do you wish (26 max.) [1] ...");
    const ScreenPosition entry = CursorPosition(console);
    // Blank what an earlier entry left, so that a question asked again looks new.
    PrintText(console, std::string(static_cast<std::size_t>(80 - entry.column), ' '));
    MoveCursor(console, entry.row, entry.column);
    const std::string line = ReadLine(console, "");
    if (line.empty() || line == " ") {
      run.version_count = 1;
      return true;
    }
    if (IsLeaveEntry(line)) return false;
    if (line[0] < '1' || line[0] > '9') continue;
    const double value = std::nearbyint(NumericValue(line));
    run.version_count = value > kMaxVersions ? kMaxVersions
                        : value < 1          ? 1
                                             : static_cast<int>(value);
    if (run.version_count <= 10) return true;
    const std::string key =
        ShowEntryError(console, "Do you really want more then 10? [Y/N] ", entry);
    if (key == "N") continue;
    return !IsLeaveKey(key);
  }
}

// False when the user leaves.
bool AskAnswerKey(Console& console, OutputRun& run) {
  PrintAt(console, 5, 15, "Do you wish the answer key (Y/N) [N] ");
  const ChoiceKey read = ReadChoiceKey(console);
  if (read.leave) return false;
  run.want_answer_key = read.key == "Y";
  return true;
}

// Each failed check or job shows one report; below its lines stands what the printer ran into.
void ShowPrinterReport(Console& console, Printer::JobResult result) {
  ClearScreen(console);
  Beep(console);
  if (result == Printer::JobResult::kNotReady) {
    PrintAt(console, 1, 1, "PRINTER device not ready. Not on or out of paper");
    PrintAt(console, 2, 1, "CHECK IT OUT.");
  } else {
    PrintAt(console, 1, 1, "The PRINTER did not print this form.");
  }
  const std::string reason = FileTextToCp437(console.machine.printer.LastFailure());
  PrintAt(console, 4, 1, reason.substr(0, kScreenColumns - 1));
  WaitForEnter(console);
  console.failure_flag = true;
}

// The libraries of a printer may take seconds to answer: what the user is asked to check shows
// first.
void ShowScreen(Console& console) {
  console.machine.terminal.Present(console.screen);
}

void ShowDiskReport(Console& console) {
  ClearScreen(console);
  Beep(console);
  PrintAt(console, 1, 1, "  The disk or drive is not available.  Check and try again.");
  WaitForEnter(console);
  console.failure_flag = true;
}

// The drive, or a ready printer. False when the user leaves.
bool AskTarget(Console& console, OutputRun& run) {
  if (run.output == ExamOutput::kDiskRandomized) {
    PrintAt(console, 7, 10, "Enter drive on which you wish the test printed [B] ");
    const ChoiceKey read = ReadChoiceKey(console);
    if (read.leave) return false;
    const std::string& key = read.key;
    run.drive = key == " " || key == "\r" ? 'B' : key[0];
    PrintAt(console, 9, 10, std::string("Check ... Disk in place in ") + run.drive + ": ?");
    return true;
  }
  PrintAt(console, 7, 10, "Check Printer: (On?  Top of Page?). Press [ENTER] when ready.");
  // The queue is asked for its state: a character sent to try the printer would be printed.
  console.failure_flag = false;
  ShowScreen(console);
  if (console.machine.printer.CheckReady() == Printer::Readiness::kNotReady) {
    ShowPrinterReport(console, Printer::JobResult::kNotReady);
  }
  return true;
}

void WritePageHeader(Console& console, OutputRun& run) {
  OutputTarget& target = *run.target;
  if (target.IsPrinter()) WaitForEnter(console);
  target.EndLine();
  target.Text(run.page_header);
  target.TabTo(56);
  target.Text("Page " + NumberInTwoColumns(run.page_number));
  target.EndLine();
  target.EndLine();
  target.EndLine();
  ++run.page_number;
  run.page_line_count = 4;
}

// Writes the question shown at the position, and keeps its answer key line.
void WriteQuestionBlock(Console& console, OutputRun& run, int position) {
  const LoadedTest& test = run.tests.loaded;
  const TestQuestion& question =
      test.questions[static_cast<std::size_t>(run.tests.question_order[position])];
  OutputTarget& target = *run.target;
  const std::vector<int> choice_order = run.output == ExamOutput::kPrinterInFileOrder
                                            ? IdentityOrder(test.choice_count)
                                            : MakeRandomOrder(console, test.choice_count);
  target.Text(NumberInTwoColumns(position) + (target.IsPrinter() ? "." : ":"));
  const std::vector<ShownLine> lines = ShownQuestionLines(question);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int column = i == 0 ? 6 : 3;
    target.TabTo(lines[i].closing && target.IsPrinter() ? column + 1 : column);
    target.Text(lines[i].text);
    target.EndLine();
  }
  for (int j = 1; j <= test.choice_count; ++j) {
    target.TabTo(5);
    target.Text(std::string(1, static_cast<char>(96 + j)) + ") ");
    target.Text(question.choices[static_cast<std::size_t>(choice_order[j])]);
    target.EndLine();
  }
  target.EndLine();
  run.page_line_count += static_cast<int>(lines.size()) + test.choice_count + 2;
  run.answer_key[static_cast<std::size_t>(position)] = AnswerKeyLine(position, choice_order);
}

void WriteAnswerKey(Console& console, OutputRun& run) {
  OutputTarget& target = *run.target;
  PrintAt(console, 15, 5, "Printing your Answer Key for ");
  PrintText(console, run.page_header);
  if (!target.IsPrinter()) {
    target.EndLine();
    target.EndLine();
  }
  target.Text(run.page_header);
  target.EndLine();
  target.EndLine();
  for (std::size_t p = 1; p < run.answer_key.size(); ++p) {
    target.Text(run.answer_key[p]);
    target.EndLine();
  }
  if (target.IsPrinter()) target.FormFeed();
}

// Sends the version to the printer; a failure is reported and the run goes on.
void SendVersion(Console& console, OutputRun& run) {
  console.failure_flag = false;
  ShowScreen(console);
  const Printer::JobResult result =
      console.machine.printer.SendJob(Cp437ToUtf8(run.page_header), run.target->TakeJob());
  if (result == Printer::JobResult::kOk) {
    ++run.printed_count;
  } else {
    ShowPrinterReport(console, result);
  }
}

// The exam file's name: B:AL_A.EXM for list number 1, version 1, drive B.
std::string ExamFileName(const OutputRun& run, int version) {
  const std::string& postal_code =
      run.data.postal_codes[static_cast<std::size_t>(run.tests.list_number)];
  return std::string(1, run.drive) + ":" + postal_code + "_" + static_cast<char>(64 + version) +
         ".EXM";
}

// Writes the versions from `version` on; on a disk failure, `version` is the one to write again.
VersionsEnd WriteVersions(Console& console, OutputRun& run, int& version) {
  const LoadedTest& test = run.tests.loaded;
  for (; version <= run.version_count; ++version) {
    ClearScreen(console);
    run.page_number = 1;
    if (run.output == ExamOutput::kDiskRandomized) {
      PrintAt(console, 8, 12, std::string("Opening your file on drive ") + run.drive);
      console.failure_flag = false;
      // Only a drive letter names a drive; any other key would make a file of the host.
      std::unique_ptr<OutputFile> file;
      if (run.drive >= 'A' && run.drive <= 'Z') {
        file = console.machine.drives.CreateFile(ExamFileName(run, version));
      }
      if (file == nullptr) {
        ShowDiskReport(console);
        return VersionsEnd::kDiskFailed;
      }
      run.target.emplace(std::move(file));
    } else {
      run.target.emplace();
    }
    if (run.output == ExamOutput::kPrinterInFileOrder) {
      run.page_header = test.title;
      run.tests.question_order = IdentityOrder(test.question_count);
    } else {
      run.page_header = test.title + " Form " + static_cast<char>(64 + version);
      run.tests.question_order =
          ShowRandomizingNotice(console, run.page_header, test.question_count);
    }
    run.answer_key.assign(static_cast<std::size_t>(test.question_count) + 1, "");
    WritePageHeader(console, run);
    for (int p = 1; p <= test.question_count; ++p) {
      WriteQuestionBlock(console, run, p);
      MoveCursor(console, 12, 15);
      PrintText(console, " Writing #");
      PrintNumber(console, p);
      if (run.target->Failed()) break;
      if (run.target->IsPrinter() && run.page_line_count > kPageLines && p != test.question_count) {
        run.target->FormFeed();
        WritePageHeader(console, run);
      }
    }
    if (run.output == ExamOutput::kPrinterInFileOrder) {
      SendVersion(console, run);
      return VersionsEnd::kInFileOrder;
    }
    if (run.output == ExamOutput::kPrinterRandomized) run.target->FormFeed();
    if (run.want_answer_key && !run.target->Failed()) WriteAnswerKey(console, run);
    if (run.output == ExamOutput::kDiskRandomized) {
      // A disk that fills up is treated like one that is not there: the earlier file stays.
      const bool written = run.target->CloseFile();
      run.target.reset();
      if (!written) {
        ShowDiskReport(console);
        return VersionsEnd::kDiskFailed;
      }
      continue;
    }
    SendVersion(console, run);
    if (version < run.version_count) {
      // Above the Enter prompt, which takes rows 23 and 24.
      PrintAt(console, 21, 5, "Check your Printer alignment.");
      WaitForEnter(console);
    }
  }
  return VersionsEnd::kFinished;
}

}  // namespace

void RunTestOutput(Console& console, const StateData& data, TestState& tests, ExamOutput output) {
  OutputRun run(data, tests, output);
  if (!ConfirmCounts(console, tests.loaded)) return;
  int version = 1;
  if (output != ExamOutput::kPrinterInFileOrder && !ReadVersionCount(console, run)) return;
  ClearScreen(console);
  ApplyTextColours(console);
  for (int i = 1; i <= 3; ++i) PlayTone(console, 4000.0 * i, 5 + i);
  if (output != ExamOutput::kPrinterInFileOrder && !AskAnswerKey(console, run)) return;
  for (;;) {
    if (!AskTarget(console, run)) return;
    const VersionsEnd end = WriteVersions(console, run, version);
    if (end == VersionsEnd::kInFileOrder) return;
    if (end == VersionsEnd::kFinished) break;
  }
  ClearScreen(console);
  if (output == ExamOutput::kDiskRandomized || run.printed_count == run.version_count) {
    PrintAt(console, 1, 1, "Your exam(s) has been printed.");
  } else {
    // A form that failed is never reported printed.
    PrintAt(console, 1, 1,
            std::to_string(run.printed_count) + " of your " + std::to_string(run.version_count) +
                " exam(s) have been printed.");
  }
  WaitForEnter(console);
}

}  // namespace volandra
