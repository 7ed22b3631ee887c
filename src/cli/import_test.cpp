/*
 * Converts a CSV, GIFT or Aiken question file into a test file. ImportTest reads the raw lines up
 * to a size limit, passes them through Utf8Lines, picks the format, and lets that format's reader
 * collect questions and errors. Encoding errors and a read failure join the reader's errors before
 * MakeImportedTest, which yields a test or leaves it unset. The output path is formed only when
 * there is a test, so a refused import ends before that.
 */
#include "cli/import_test.h"

#include <memory>
#include <vector>

#include "cli/make_exams.h"
#include "cli/tool_files.h"
#include "console/string_helpers.h"
#include "exams/aiken_questions.h"
#include "exams/csv_questions.h"
#include "exams/gift_questions.h"
#include "exams/imported_test.h"
#include "exams/tst_writer.h"
#include "machine/ascii.h"
#include "machine/cp437.h"
#include "machine/shown_text.h"

namespace volandra {
namespace {

// Far above any class's questions, and a bound on what one file makes the tool hold.
constexpr std::size_t kMostFileBytes = 32 * 1024 * 1024;

// A failure does not empty `lines`: they hold what was read before it, and ImportTest still parses
// them, so that their own problems can be told in the same run.
struct FileLines {
  std::vector<std::string> lines;
  // Why the reading stopped short, at its line.
  std::optional<TestFileProblem> failure;
};

FileLines ReadLines(InputFile& file) {
  FileLines read;
  std::size_t bytes = 0;
  for (;;) {
    std::string line;
    const int number = static_cast<int>(read.lines.size()) + 1;
    switch (file.ReadLine(line)) {
      case InputFile::Result::kLine:
        // The added 1 stands for the line break, so empty lines count too. At most 33,554,432
        // lines can be kept, which also keeps `number` within an int.
        bytes += line.size() + 1;
        if (bytes > kMostFileBytes) {
          read.failure = {number, "the file is larger than 32 MB, far more than a test holds."};
          return read;
        }
        read.lines.push_back(std::move(line));
        continue;
      case InputFile::Result::kEnd:
        return read;
      case InputFile::Result::kTooLong:
        read.failure = {number, "the line is longer than 65,536 characters."};
        return read;
      case InputFile::Result::kError:
        read.failure = {number, "the file cannot be read from this line on."};
        return read;
    }
  }
}

// The folder is cut off first, so that a dot in it is not taken for the extension's: "v1.2/quiz"
// gives an empty string, "v1.2/quiz.csv" gives "CSV".
std::string Extension(std::string_view file) {
  const std::size_t folder_end = file.find_last_of("/\\:");
  if (folder_end != std::string_view::npos) file.remove_prefix(folder_end + 1);
  const std::size_t dot = file.rfind('.');
  return dot == std::string_view::npos ? "" : UpperCaseAscii(file.substr(dot + 1));
}

// A requested format wins, then the extension; the lines are searched only when neither decides. A
// .gift file stays GIFT even if it holds a line such as "answer: B", while the same line in
// quiz.txt makes that file Aiken.
std::string FormatOf(const ImportRequest& request, const std::vector<std::string>& lines) {
  if (!request.format.empty()) return request.format;
  const std::string extension = Extension(request.file);
  if (extension == "CSV") return "csv";
  if (extension == "GIFT") return "gift";
  for (const std::string& line : lines) {
    const std::string trimmed = TrimBlanks(line, " \t");
    if (trimmed.size() >= 7 && SameIgnoringCase(trimmed.substr(0, 7), "ANSWER:")) return "aiken";
  }
  return "gift";
}

ImportedQuestions ReadQuestions(const std::string& format, const std::vector<std::string>& lines) {
  if (format == "csv") return ReadCsvQuestions(lines);
  if (format == "aiken") return ReadAikenQuestions(lines);
  // Every other name is read as GIFT, so a new format needs a branch here as well as in FormatOf.
  return ReadGiftQuestions(lines);
}

// The file's name without its folder and extension.
std::string NameOf(std::string_view file) {
  const std::size_t folder_end = file.find_last_of("/\\:");
  if (folder_end != std::string_view::npos) file.remove_prefix(folder_end + 1);
  // Without a dot rfind gives npos, and substr then keeps the whole name. The case is kept, unlike
  // in ExamStem, as the result can become the title: "samples/Rivers.txt" gives "Rivers".
  return std::string(file.substr(0, file.rfind('.')));
}

void Print(std::ostream& err, const std::string& file, std::string_view kind,
           const TestFileProblem& problem) {
  err << file;
  if (problem.line > 0) err << ":" << problem.line;
  err << ": " << kind << ": " << problem.words << "\n";
}

}  // namespace

int ImportTest(Drives& drives, const ImportRequest& request, std::ostream& out, std::ostream& err) {
  std::unique_ptr<InputFile> input = drives.OpenForReading(request.file);
  if (input == nullptr) {
    err << ShownName(request.file) << ": error: the file cannot be opened: " << FailureCause()
        << ".\n";
    return 1;
  }
  FileLines file = ReadLines(*input);
  std::vector<TestFileProblem> encoding_errors;
  const std::vector<std::string> lines = Utf8Lines(std::move(file.lines), encoding_errors);
  const std::string format = FormatOf(request, lines);
  ImportedQuestions read = ReadQuestions(format, lines);
  for (TestFileProblem& problem : encoding_errors) read.errors.push_back(std::move(problem));
  if (file.failure) read.errors.push_back(*file.failure);
  // A title from the command line or from the name stands before the first line.
  SourceText title{0, NameOf(request.file)};
  // The optional is tested, not the text, so even an empty title from the command line wins over
  // the file's own.
  if (request.title) {
    title.text = *request.title;
  } else if (read.title) {
    title = *read.title;
  }
  // `read` is given up here; its title has to be copied out before this call.
  const ImportOutcome outcome = MakeImportedTest(title, std::move(read));
  for (const TestFileProblem& warning : outcome.warnings)
    Print(err, request.file, "warning", warning);
  for (const TestFileProblem& error : outcome.errors) Print(err, request.file, "error", error);
  if (!outcome.test) {
    err << request.file << ": " << CountText(static_cast<long>(outcome.errors.size()), "error")
        << " in the " << format << " file; no test file written.\n";
    return 1;
  }
  const LoadedTest& test = *outcome.test;
  const std::string path = OutputPlace(request.out_folder) + ExamStem(request.file) + ".TST";
  if (const Outcome<> written = WriteWholeFile(drives, path, TestFileText(test)); !written) {
    err << "volandra: " << written.words() << "\n";
    return 1;
  }
  out << "wrote " << ShownName(path) << ": " << CountText(test.question_count, "question") << " of "
      << CountText(test.choice_count, "choice") << ", \"" << Cp437ToUtf8(test.title) << "\"\n";
  return 0;
}

}  // namespace volandra
