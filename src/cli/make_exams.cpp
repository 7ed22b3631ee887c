/*
 * Produces the randomized forms of one test, either as files or as printer jobs. MakeExams loads
 * the test, seeds one Random and hands both to WriteExamFiles or, form by form, to PrintForm. The
 * same Random serves Form and the form writer in version order, so reordering those calls can
 * change what a given seed produces. The file path has two phases, finishing all files and then
 * committing them, while the printer path sends each form as soon as it is composed. ExamStem also
 * names the files of the export and import tools.
 */
#include "cli/make_exams.h"

#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "cli/check_tests.h"
#include "cli/tool_files.h"
#include "console/string_helpers.h"
#include "exams/class_sheets.h"
#include "exams/exam_form.h"
#include "exams/output_target.h"
#include "exams/tst_file.h"
#include "machine/ascii.h"
#include "machine/cp437.h"
#include "machine/outcome.h"
#include "machine/random.h"
#include "machine/shown_text.h"

namespace volandra {
namespace {

// Both outputs chosen from are randomized kinds; `print` only selects between printer and disk.
// The name lines and the answer sheet are not arguments of DescribeVersion, so they are set on its
// result.
FormSpec Form(const LoadedTest& test, const ExamRequest& request, int version, Random& random) {
  const ExamOutput output =
      request.print ? ExamOutput::kPrinterRandomized : ExamOutput::kDiskRandomized;
  FormSpec form = DescribeVersion(test, output, version, request.answer_key, random);
  form.name_line = request.name_line;
  form.answer_sheet = request.answer_sheet;
  return form;
}

// A file laid out as an exam file is, by `write`, finished under a temporary name.
Outcome<std::unique_ptr<OutputFile>> WriteExamFile(
    Drives& drives, const std::string& path, const std::function<void(OutputTarget&)>& write) {
  std::unique_ptr<OutputFile> file = drives.CreateFile(path);
  if (file == nullptr) {
    return Failure{ShownName(path) + ": the file cannot be created: " + FailureCause()};
  }
  // The target owns the file while `write` runs, and `file` is null until FinishFile hands it
  // back; null after that means the writing failed. The file returned is finished but not yet in
  // place: that takes Commit.
  OutputTarget target = OutputTarget::ForExamFile(std::move(file));
  write(target);
  file = target.FinishFile();
  if (file == nullptr) {
    return Failure{ShownName(path) + ": the file cannot be written: " + FailureCause()};
  }
  return file;
}

// The title of the form printed.
Outcome<std::string> PrintForm(Printer& printer, FormWriter& writer, const FormSpec& form,
                               Random& random) {
  // The whole form is composed in the target before SendJob, so the printer gets it as one job.
  OutputTarget target = OutputTarget::ForPrinter();
  writer.Write(target, form, random);
  const std::string title = Cp437ToUtf8(form.page_header);
  switch (printer.SendJob(title, target.TakeJob())) {
    case Printer::JobResult::kOk:
      return title;
    case Printer::JobResult::kNotReady:
      return Failure{"the printer is not ready (not on, off line or out of paper): " +
                     printer.LastFailure()};
    case Printer::JobResult::kFailed:
      break;
  }
  return Failure{"the printer failed to print " + title + ": " + printer.LastFailure()};
}

// The paths of the exam files written, with the sheets asked for. Every file is written and
// finished under a temporary name before the first takes its place, so that a run that fails
// leaves the folder as it was.
Outcome<std::vector<std::string>> WriteExamFiles(Drives& drives, const LoadedTest& test,
                                                 const ExamRequest& request, Random& random) {
  std::vector<std::pair<std::string, std::unique_ptr<OutputFile>>> files;
  // Calls `write` before it returns, so the lambdas passed below can capture the loop's variables
  // by reference. A file enters `files` only once it is finished.
  const auto add = [&](const std::string& path,
                       const std::function<void(OutputTarget&)>& write) -> Outcome<> {
    Outcome<std::unique_ptr<OutputFile>> file = WriteExamFile(drives, path, write);
    if (!file) return Failure{file.words()};
    files.emplace_back(path, std::move(*file));
    return {};
  };
  const std::string place = OutputPlace(request.out_folder);
  const std::string stem = ExamStem(request.file);
  std::vector<WrittenForm> written;
  // Every form is written from the same laid-out questions.
  FormWriter writer(test, false);
  for (int version = 1; version <= request.forms; ++version) {
    // The reference holds only until the next emplace_back, which may move the vector's elements,
    // so it must not be used beyond this pass. The right positions start empty and are filled from
    // Write below; the key sheet is given `written`, so it has to come after the loop.
    WrittenForm& form = written.emplace_back(WrittenForm{Form(test, request, version, random), {}});
    Outcome<> added = add(ExamFileName(place, stem, version), [&](OutputTarget& target) {
      form.right_positions = writer.Write(target, form.form, random);
    });
    if (!added) return Failure{added.words()};
    if (request.answer_sheet) {
      added = add(AnswerSheetName(place, stem, version),
                  [&](OutputTarget& target) { WriteAnswerSheet(target, test, form.form); });
      if (!added) return Failure{added.words()};
    }
  }
  // With 3 forms, their answer sheets and the key sheet, this adds the seventh file: 3 + 3 + 1.
  if (request.key_sheet) {
    const Outcome<> added = add(KeySheetName(place, stem), [&](OutputTarget& target) {
      WriteKeySheet(target, test, written);
    });
    if (!added) return Failure{added.words()};
  }
  std::vector<std::string> paths;
  // Nothing is committed before this loop; an early return above destroys the files held so far
  // without a Commit.
  for (auto& [path, file] : files) {
    if (!file->Commit()) {
      return Failure{ShownName(path) + ": the file cannot be put in place: " + FailureCause()};
    }
    paths.push_back(path);
  }
  return paths;
}

// Prints the failure's words as the tool's own; the tool's status.
int Refused(std::ostream& err, const std::string& words) {
  err << "volandra: " << words << "\n";
  return 1;
}

}  // namespace

std::string ExamStem(std::string_view file) {
  // The folder or drive is cut off before the dot is looked for: "B:al.tst" gives "AL". Only the
  // last dot counts, so "unit.2.tst" gives "UNIT.2", and a name without a dot is kept whole.
  const std::size_t folder_end = file.find_last_of("/\\:");
  if (folder_end != std::string_view::npos) file.remove_prefix(folder_end + 1);
  return UpperCaseAscii(file.substr(0, file.rfind('.')));
}

int MakeExams(Drives& drives, Printer& printer, const ExamRequest& request, std::ostream& out,
              std::ostream& err) {
  std::unique_ptr<InputFile> input = drives.OpenForReading(request.file);
  if (input == nullptr) {
    err << ShownName(request.file) << ": error: the file cannot be opened.\n";
    return 1;
  }
  const TestFileOutcome outcome = ReadTestFile(*input);
  if (!outcome.test) {
    PrintProblems(err, ShownName(request.file), outcome);
    return 1;
  }
  const LoadedTest& test = *outcome.test;
  Random random;
  // The optional is tested, not its value, so a seed of 0 is used like any other.
  random.Seed(request.seed ? *request.seed : std::random_device()());
  if (!request.print) {
    const Outcome<std::vector<std::string>> written = WriteExamFiles(drives, test, request, random);
    if (!written) return Refused(err, written.words());
    // Told only after every file is committed, so a run that fails lists no file as written.
    for (const std::string& path : *written) out << "wrote " << ShownName(path) << "\n";
    return 0;
  }
  // A printer that is not ready prints nothing of the run.
  if (printer.CheckReady() != Printer::Readiness::kReady) {
    return Refused(err, "the printer is not ready (not on, off line or out of paper): " +
                            printer.LastFailure());
  }
  FormWriter writer(test, true);
  // A form already sent cannot be taken back: when the third of four fails, two "printed" lines
  // stand on `out`, the fourth is not tried, and the status is 1.
  for (int version = 1; version <= request.forms; ++version) {
    const Outcome<std::string> printed =
        PrintForm(printer, writer, Form(test, request, version, random), random);
    if (!printed) return Refused(err, printed.words());
    out << "printed " << *printed << "\n";
  }
  return 0;
}

}  // namespace volandra
