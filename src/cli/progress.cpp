#include "cli/progress.h"

#include <memory>
#include <optional>

#include "machine/study_record.h"

namespace volandra {
namespace {

// A file name as one field of a row: no tab or line break of its own.
std::string FieldText(std::string name) {
  for (char& c : name) {
    if (c == '\t' || c == '\n' || c == '\r') c = '?';
  }
  return name;
}

std::optional<RecordTotals> ReadRecordFile(Drives& drives, const std::string& file,
                                           std::ostream& err) {
  std::unique_ptr<InputFile> input = drives.OpenForReading(file);
  if (input == nullptr) {
    err << file
        << ": error: the study record cannot be opened (missing, a folder or not readable)\n";
    return std::nullopt;
  }
  RecordReader reader;
  std::string line;
  for (InputFile::Result result; (result = input->ReadLine(line)) != InputFile::Result::kEnd;) {
    if (result == InputFile::Result::kError) {
      err << file
          << ": error: the study record cannot be read (a read failure, or a line over "
             "64 KB)\n";
      return std::nullopt;
    }
    reader.Read(line);
  }
  const RecordReading& reading = reader.Reading();
  for (const RecordWarning& warning : reading.warnings) {
    err << file << ":" << warning.line << ": warning: " << warning.words << "\n";
  }
  if (!reading.is_record) {
    err << file << ":1: error: " << reading.error << "\n";
    return std::nullopt;
  }
  return reading.totals;
}

StateData ReportData() {
  StateData data;
  LoadStateData(data);
  return data;
}

}  // namespace

int ShowProgress(Drives& drives, const std::string& file, ProgressFormat format, std::ostream& out,
                 std::ostream& err) {
  const std::optional<RecordTotals> totals = ReadRecordFile(drives, file, err);
  if (!totals) return 1;
  // The report is ASCII, as the state names are: it needs no conversion.
  out << ProgressReport(*totals, ReportData(), format);
  return 0;
}

int ShowClassProgress(Drives& drives, const std::vector<std::string>& files, ProgressFormat format,
                      std::ostream& out, std::ostream& err) {
  int status = 0;
  out << ClassProgressHeading(format);
  for (const std::string& file : files) {
    const std::optional<RecordTotals> totals = ReadRecordFile(drives, file, err);
    if (!totals) {
      status = 1;
      continue;
    }
    out << ClassProgressRow(FieldText(file), *totals, format);
  }
  return status;
}

}  // namespace volandra
