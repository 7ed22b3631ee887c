#include "cli/progress.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "cli/tool_output.h"
#include "machine/shown_text.h"
#include "machine/study_record.h"

namespace volandra {
namespace {

// The reading of a record; nothing when it cannot be read (told on `err`), or when it is missing
// and `missing_is_empty` says so.
std::optional<RecordReading> ReadRecordFile(Drives& drives, const std::string& path,
                                            bool missing_is_empty, std::ostream& err) {
  const std::string file = ShownName(path);
  errno = 0;
  std::unique_ptr<InputFile> input = drives.OpenForReading(path);
  if (input == nullptr && missing_is_empty && errno == ENOENT) return RecordReading{};
  if (input == nullptr) {
    // The host's drives say why in errno; ENOTSUP is their word for a pipe or a device.
    err << file << ": error: the study record cannot be opened";
    if (errno == ENOTSUP) {
      err << ": it is not a regular file";
    } else if (errno != 0) {
      err << ": " << std::strerror(errno);
    }
    err << "\n";
    return std::nullopt;
  }
  RecordReader reader;
  std::string line;
  std::int64_t line_number = 0;
  for (InputFile::Result result; (result = input->ReadLine(line)) != InputFile::Result::kEnd;) {
    ++line_number;
    if (result == InputFile::Result::kTooLong) {
      // As the screens do: the line is passed over, told, and the reading goes on.
      reader.SkipLine("a line longer than 64 KB is skipped");
      input->SkipTooLongLine();
    } else if (result == InputFile::Result::kError) {
      err << file << ":" << line_number
          << ": error: a read failure: the study record cannot be read past it\n";
      return std::nullopt;
    } else {
      reader.Read(line);
    }
    // A file that is no record is refused after its first line, whatever its size.
    if (!reader.IsRecord()) break;
  }
  const RecordReading& reading = reader.Reading();
  for (const RecordWarning& warning : reading.warnings) {
    err << file << ":" << warning.line << ": warning: " << warning.words << "\n";
  }
  if (!reading.is_record) {
    err << file << ":1: error: " << reading.error << "\n";
    return std::nullopt;
  }
  return reading;
}

StateData ReportData() {
  StateData data;
  LoadStateData(data);
  return data;
}

}  // namespace

int ShowProgress(Drives& drives, const std::string& file, bool missing_is_empty,
                 ProgressFormat format, std::ostream& out, std::ostream& err) {
  const std::optional<RecordReading> reading =
      ReadRecordFile(drives, file, missing_is_empty, err);
  if (!reading) return 1;
  if (reading->totals.cards.empty() && reading->tests.empty()) {
    // Said where it is read; a table for a spreadsheet stays empty.
    (format == ProgressFormat::kText ? out : err)
        << "Nothing is recorded yet: answers are kept from a run with --record (volandra "
           "--record, or --name=NAME too), and --progress reports them.\n";
    return 0;
  }
  // The report is ASCII but for the student's name and the tests' names, which the record holds
  // as UTF-8: it needs no conversion.
  out << ProgressReport(reading->totals, ReportData(), format) << StudentReport(*reading, format);
  return 0;
}

int ShowClassProgress(Drives& drives, const std::vector<std::string>& files, ProgressFormat format,
                      std::ostream& out, std::ostream& err) {
  int status = 0;
  std::vector<ClassMember> members;
  for (const std::string& file : files) {
    std::optional<RecordReading> reading = ReadRecordFile(drives, file, false, err);
    if (!reading) {
      status = 1;
      continue;
    }
    // A name of a row holds no tab, line break or control byte of its own.
    members.push_back({ShownName(file), std::move(*reading)});
  }
  out << ClassReport(members, ReportData(), format);
  return status;
}

}  // namespace volandra
