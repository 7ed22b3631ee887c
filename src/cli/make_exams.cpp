#include "cli/make_exams.h"

#include <memory>
#include <random>

#include "cli/check_tests.h"
#include "console/string_helpers.h"
#include "exams/exam_form.h"
#include "exams/forms.h"
#include "exams/output_target.h"
#include "exams/tst_file.h"
#include "machine/ascii.h"
#include "machine/cp437.h"
#include "machine/random.h"

namespace volandra {
namespace {

// The folder or drive as the start of a typed path.
std::string Place(const std::string& folder) {
  if (folder.empty() || folder.ends_with('/') || folder.ends_with('\\') || folder.ends_with(':')) {
    return folder;
  }
  return folder + "/";
}

// False after a failure, which has been printed.
bool WriteExamFile(Drives& drives, const LoadedTest& test, const FormSpec& form, Random& random,
                   const std::string& path, std::ostream& out, std::ostream& err) {
  std::unique_ptr<OutputFile> file = drives.CreateFile(path);
  if (file == nullptr) {
    err << "volandra: " << path << ": the file cannot be created\n";
    return false;
  }
  OutputTarget target(std::move(file));
  WriteForm(target, test, form, random);
  if (!target.CloseFile()) {
    err << "volandra: " << path << ": the file cannot be written\n";
    return false;
  }
  out << "wrote " << path << "\n";
  return true;
}

bool PrintForm(Printer& printer, const LoadedTest& test, const FormSpec& form, Random& random,
               std::ostream& out, std::ostream& err) {
  OutputTarget target;
  WriteForm(target, test, form, random);
  const std::string title = Cp437ToUtf8(form.page_header);
  switch (printer.SendJob(title, target.TakeJob())) {
    case Printer::JobResult::kOk:
      out << "printed " << title << "\n";
      return true;
    case Printer::JobResult::kNotReady:
      err << "volandra: the printer is not ready (not on, off line or out of paper)\n";
      return false;
    case Printer::JobResult::kFailed:
      break;
  }
  err << "volandra: the printer failed to print " << title << "\n";
  return false;
}

}  // namespace

std::string ExamStem(std::string_view file) {
  const std::size_t folder_end = file.find_last_of("/\\:");
  if (folder_end != std::string_view::npos) file.remove_prefix(folder_end + 1);
  return UpperCaseAscii(file.substr(0, file.rfind('.')));
}

int MakeExams(Drives& drives, Printer& printer, const ExamRequest& request, std::ostream& out,
              std::ostream& err) {
  std::unique_ptr<InputFile> input = drives.OpenForReading(request.file);
  if (input == nullptr) {
    err << request.file << ": error: the file cannot be opened.\n";
    return 1;
  }
  const TestFileOutcome outcome = ReadTestFile(*input);
  if (!outcome.test) {
    PrintProblems(err, request.file, outcome);
    return 1;
  }
  const LoadedTest& test = *outcome.test;
  Random random;
  random.Seed(request.seed ? *request.seed : std::random_device()());
  const ExamOutput output =
      request.print ? ExamOutput::kPrinterRandomized : ExamOutput::kDiskRandomized;
  for (int version = 1; version <= request.forms; ++version) {
    FormSpec form;
    form.output = output;
    form.page_header = PageHeader(test, output, version);
    // Drawn where the screens draw it, before the form's choices.
    form.question_order = MakeRandomOrder(random, test.question_count);
    form.answer_key = request.answer_key;
    const bool done = request.print ? PrintForm(printer, test, form, random, out, err)
                                    : WriteExamFile(drives, test, form, random,
                                                    ExamFileName(Place(request.out_folder),
                                                                 ExamStem(request.file), version),
                                                    out, err);
    if (!done) return 1;
  }
  return 0;
}

}  // namespace volandra
