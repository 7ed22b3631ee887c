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

std::optional<RecordTotals> ReadRecordFile(Drives& drives, const std::string& path,
                                           std::ostream& err) {
  const std::string file = ShownName(path);
  errno = 0;
  std::unique_ptr<InputFile> input = drives.OpenForReading(path);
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
  // A name of a row holds no tab, line break or control byte of its own.
  std::vector<std::string> names;
  std::size_t name_width = 0;
  for (const std::string& file : files) {
    names.push_back(ShownName(file));
    name_width = std::max(name_width, DisplayWidth(names.back()));
  }
  int status = 0;
  out << ClassProgressHeading(format, name_width);
  for (std::size_t i = 0; i < files.size() && OutputHolds(out); ++i) {
    const std::optional<RecordTotals> totals = ReadRecordFile(drives, files[i], err);
    if (!totals) {
      status = 1;
      continue;
    }
    out << ClassProgressRow(names[i], *totals, format, name_width);
  }
  return status;
}

}  // namespace volandra
