/*
 * Loads one test file and writes randomized forms of it, either as exam files or as printer jobs.
 * MakeExams reads the test and seeds one generator, which Form and then WriteForm draw from for
 * each version in turn. The order of those calls therefore decides what a given seed produces. The
 * file path holds all finished forms back until the last one is written, while the printer path
 * sends each form as soon as it is made. Helpers print their own failure reason and return null or
 * false, which MakeExams turns into status 1.
 */
#include "cli/make_exams.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "cli/check_tests.h"
#include "console/string_helpers.h"
#include "exams/exam_form.h"
#include "exams/forms.h"
#include "exams/output_target.h"
#include "exams/tst_file.h"
#include "machine/cp437.h"
#include "machine/random.h"

namespace volandra {
namespace {

// The folder or drive as the start of a typed path.
std::string Place(const std::string& folder) {
  // An empty folder has to stay empty, because "/" alone would name the root instead of the
  // current folder. "B:" also stays as it is, while "out" becomes "out/".
  if (folder.empty() || folder.ends_with('/') || folder.ends_with('\\') || folder.ends_with(':')) {
    return folder;
  }
  return folder + "/";
}

// What the failed call of the drives met.
std::string Cause() {
  return std::strerror(errno);
}

// Each call draws a new question order and so advances the generator; calling it once more than
// needed changes every later form of a seeded run.
FormSpec Form(const LoadedTest& test, const ExamRequest& request, int version, Random& random) {
  FormSpec form;
  form.output = request.print ? ExamOutput::kPrinterRandomized : ExamOutput::kDiskRandomized;
  // PageHeader takes form.output, so the output has to be chosen before this line.
  form.page_header = PageHeader(test, form.output, version);
  // Drawn where the screens draw it, before the form's choices.
  form.question_order = MakeRandomOrder(random, test.question_count);
  form.answer_key = request.answer_key;
  return form;
}

// One form, finished under a temporary name; nothing after a failure, which has been printed.
std::unique_ptr<OutputFile> WriteExamFile(Drives& drives, const LoadedTest& test,
                                          const FormSpec& form, Random& random,
                                          const std::string& path, std::ostream& err) {
  std::unique_ptr<OutputFile> file = drives.CreateFile(path);
  if (file == nullptr) {
    err << "volandra: " << path << ": the file cannot be created: " << Cause() << "\n";
    return nullptr;
  }
  // The target owns the file from here on; `file` is null until FinishFile hands it back.
  OutputTarget target(std::move(file));
  WriteForm(target, test, form, random);
  file = target.FinishFile();
  if (file == nullptr) {
    err << "volandra: " << path << ": the file cannot be written: " << Cause() << "\n";
  }
  // The file returned is finished but not yet committed: the caller has to keep it alive and call
  // Commit for it to take its place.
  return file;
}

// Renders the form into a target without a file, then sends the collected job. Each failure is
// printed here, so the caller just stops on false.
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
      err << "volandra: the printer is not ready (not on, off line or out of paper): "
          << printer.LastFailure() << "\n";
      return false;
    // Leaves the switch for the failure message below it; the other two cases return by
    // themselves.
    case Printer::JobResult::kFailed:
      break;
  }
  err << "volandra: the printer failed to print " << title << ": " << printer.LastFailure() << "\n";
  return false;
}

// Every form is written and finished under a temporary name before the first takes its place, so
// that a run that fails leaves the folder as it was.
bool WriteExamFiles(Drives& drives, const LoadedTest& test, const ExamRequest& request,
                    Random& random, std::ostream& out, std::ostream& err) {
  // Owns the finished files, paired with their paths for the later messages. No Commit happens
  // while this list is still growing.
  std::vector<std::pair<std::string, std::unique_ptr<OutputFile>>> files;
  for (int version = 1; version <= request.forms; ++version) {
    const std::string path =
        ExamFileName(Place(request.out_folder), ExamStem(request.file), version);
    std::unique_ptr<OutputFile> file =
        WriteExamFile(drives, test, Form(test, request, version, random), random, path, err);
    // Returning destroys the list, and with it the earlier forms, none of which has been
    // committed.
    if (file == nullptr) return false;
    files.emplace_back(path, std::move(file));
  }
  for (auto& [path, file] : files) {
    if (!file->Commit()) {
      err << "volandra: " << path << ": the file cannot be put in place: " << Cause() << "\n";
      return false;
    }
  }
  for (const auto& [path, file] : files) out << "wrote " << path << "\n";
  return true;
}

}  // namespace

// The folder is cut off first, so that a dot in it is not taken for the extension: "v1.2/al" gives
// "AL". Just the last extension goes, so "al.v2.tst" gives "AL.V2". Without a dot rfind returns
// npos and substr keeps the whole name.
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
  // Refers into `outcome`, which has to outlive every form made below.
  const LoadedTest& test = *outcome.test;
  Random random;
  // A seed in the request makes the draws repeatable; otherwise random_device supplies one.
  random.Seed(request.seed ? *request.seed : std::random_device()());
  if (!request.print) return WriteExamFiles(drives, test, request, random, out, err) ? 0 : 1;
  // A printer that is not ready prints nothing of the run.
  if (printer.CheckReady() != Printer::Readiness::kReady) {
    err << "volandra: the printer is not ready (not on, off line or out of paper): "
        << printer.LastFailure() << "\n";
    return 1;
  }
  // Jobs go out one at a time, so a failure stops the run after the earlier forms have already
  // been sent.
  for (int version = 1; version <= request.forms; ++version) {
    if (!PrintForm(printer, test, Form(test, request, version, random), random, out, err)) {
      return 1;
    }
  }
  return 0;
}

}  // namespace volandra
