#include "exams/form_output.h"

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
#include "exams/exam_form.h"
#include "exams/file_text.h"
#include "exams/forms.h"
#include "exams/output_target.h"
#include "machine/cp437.h"
#include "machine/drive_paths.h"

namespace volandra {
namespace {

constexpr int kMaxVersions = 26;

// The state of one run, from the dialogue to the last version.
struct OutputRun {
  OutputRun(const StateData& data, TestState& tests, ExamOutput output)
      : data(data),
        tests(tests),
        output(output),
        writer(tests.loaded, output != ExamOutput::kDiskRandomized) {}
  const StateData& data;
  TestState& tests;
  ExamOutput output;
  // Every version of the run is written from the same laid-out questions.
  FormWriter writer;
  int version_count = 1;
  bool want_answer_key = false;
  char drive = 'B';
  std::string page_header;
  std::optional<OutputTarget> target;
  int printed_count = 0;  // versions the printer took
  // The forms' own draws, started when the forms are made, so that with --seed the screens give
  // the forms --make-exams gives, whatever the session drew before (tones, entries, quizzes).
  Random forms_random;
};

enum class VersionsEnd { kFinished, kInFileOrder, kDiskFailed };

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
    return !IsLeaveEntry(key);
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
  // Only an Enter pressed once the report is seen dismisses it, not one typed during the check.
  console.machine.terminal.Present(console.screen, Presenting::kPause);
  DiscardPendingKeys(console);
  WaitForEnter(console);
  console.failure_flag = true;
}

// The libraries of a printer may take seconds to answer: what the user is asked to check shows
// first.
void ShowScreen(Console& console) {
  console.machine.terminal.Present(console.screen, Presenting::kPause);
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

// The screen while a version is written: the wait for each sheet, the count of questions written
// and the key's notice.
FormSteps ScreenSteps(Console& console, const OutputRun& run) {
  FormSteps steps;
  steps.before_page = [&console] { WaitForEnter(console); };
  steps.after_question = [&console](int position) {
    MoveCursor(console, 12, 15);
    PrintText(console, " Writing #");
    PrintNumber(console, position);
  };
  steps.before_key = [&console, &run] {
    PrintAt(console, 15, 5, "Printing your Answer Key for ");
    PrintText(console, run.page_header);
  };
  return steps;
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

// Writes the versions from `version` on; on a disk failure, `version` is the one to write again.
VersionsEnd WriteVersions(Console& console, OutputRun& run, int& version) {
  const LoadedTest& test = run.tests.loaded;
  for (; version <= run.version_count; ++version) {
    ClearScreen(console);
    if (run.output == ExamOutput::kDiskRandomized) {
      PrintAt(console, 8, 12, std::string("Opening your file on drive ") + run.drive);
      console.failure_flag = false;
      // Only a drive letter names a drive; any other key would make a file of the host.
      const std::string place = std::string(1, run.drive) + ":";
      std::unique_ptr<OutputFile> file;
      if (SplitTypedPath(place).start == PathStart::kDrive) {
        file = console.machine.drives.CreateFile(ExamFileName(
            place, run.data.postal_codes[static_cast<std::size_t>(run.tests.list_number)],
            version));
      }
      if (file == nullptr) {
        ShowDiskReport(console);
        return VersionsEnd::kDiskFailed;
      }
      run.target = OutputTarget::ForExamFile(std::move(file));
    } else {
      run.target = OutputTarget::ForPrinter();
    }
    const FormSpec form =
        DescribeVersion(test, run.output, version, run.want_answer_key, run.forms_random);
    run.page_header = form.page_header;
    if (run.output != ExamOutput::kPrinterInFileOrder) {
      ShowRandomizingNotice(console, run.page_header);
    }
    run.tests.question_order = form.question_order;
    run.writer.Write(*run.target, form, run.forms_random, ScreenSteps(console, run));
    if (run.output == ExamOutput::kPrinterInFileOrder) {
      SendVersion(console, run);
      return VersionsEnd::kInFileOrder;
    }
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
  SeedRandom(run.forms_random, console.machine);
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
