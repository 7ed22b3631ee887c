/*
 * Turns each requested test file into one file that a learning platform can import. ExportTests
 * runs ExportTest on every name in turn; that opens the file, reads it with ReadTestFile, asks
 * ExportProblem whether the test can be exported, and only then converts and writes it. A failure
 * ends the work on that test alone, with its reason on `err`, and makes the final status 1.
 */
#include "cli/export_test.h"

#include <memory>

#include "cli/check_tests.h"
#include "cli/make_exams.h"
#include "cli/tool_files.h"
#include "console/string_helpers.h"
#include "exams/exported_test.h"
#include "exams/gift_writer.h"
#include "exams/moodle_xml_writer.h"
#include "exams/qti_writer.h"
#include "exams/tst_file.h"
#include "machine/shown_text.h"

namespace volandra {
namespace {

// This switch and the one in Written must cover the same formats. Neither has a default, so a
// compiler that checks switches over enums can point at a format added to ExportFormat but not
// here.
std::string Extension(ExportFormat format) {
  switch (format) {
    case ExportFormat::kGift:
      return ".gift";
    case ExportFormat::kMoodleXml:
      return ".xml";
    case ExportFormat::kQti:
      return ".zip";
  }
  return "";
}

std::string Written(ExportFormat format, const ExportedTest& test) {
  switch (format) {
    case ExportFormat::kGift:
      return GiftText(test);
    case ExportFormat::kMoodleXml:
      return MoodleXmlText(test);
    case ExportFormat::kQti:
      return QtiPackage(test);
  }
  return "";
}

// False after telling why the file is not written.
bool ExportTest(Drives& drives, const std::string& file, const ExportRequest& request,
                std::ostream& out, std::ostream& err) {
  const std::string shown = ShownName(file);
  std::unique_ptr<InputFile> input = drives.OpenForReading(file);
  if (input == nullptr) {
    err << shown << ": error: the file cannot be opened: " << FailureCause() << ".\n";
    return false;
  }
  const TestFileOutcome outcome = ReadTestFile(*input);
  if (!outcome.test) {
    PrintProblems(err, shown, outcome);
    return false;
  }
  if (const std::string problem = ExportProblem(*outcome.test); !problem.empty()) {
    err << shown << ": error: " << problem << "\n";
    return false;
  }
  // Only the stem is upper-cased: samples/al.tst exported as kQti becomes AL.zip in the output
  // place.
  const std::string path =
      OutputPlace(request.out_folder) + ExamStem(file) + Extension(request.format);
  const Outcome<> written =
      WriteWholeFile(drives, path, Written(request.format, Exported(*outcome.test)));
  if (!written) {
    err << "volandra: " << written.words() << "\n";
    return false;
  }
  out << "wrote " << ShownName(path) << ": " << CountText(outcome.test->question_count, "question")
      << "\n";
  return true;
}

}  // namespace

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
  if (name == "gift") return ExportFormat::kGift;
  if (name == "moodle-xml") return ExportFormat::kMoodleXml;
  if (name == "qti") return ExportFormat::kQti;
  return std::nullopt;
}

int ExportTests(Drives& drives, const ExportRequest& request, std::ostream& out,
                std::ostream& err) {
  bool all_written = true;
  for (const std::string& file : request.files) {
    // The call stands left of &&, so it runs even after an earlier failure; the other way round,
    // the first failure would skip the remaining files.
    all_written = ExportTest(drives, file, request, out, err) && all_written;
  }
  return all_written ? 0 : 1;
}

}  // namespace volandra
