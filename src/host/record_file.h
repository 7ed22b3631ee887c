#pragma once
// The study record kept in a file (--record). Opening it only checks that it is one (its first
// line); it is read whole, and compacted when beyond kRecordCompactionSize, by Load, which the
// terminal's program runs once the title is on the screen.
//
// Several runs may keep one record at once. Every change is made under an advisory lock (flock)
// of the file: each answer is appended as one write, after the appender has made sure that the
// file it holds is still the one at the path (a compaction by another run puts a new file there)
// and opened that one if not. A write that fails part-way (a file-size limit, a full disk) is
// taken back, so that no half line is left. A compaction writes the record anew beside it, with
// the ending signals held back, and renames it over the file a symbolic link points to, so that
// the link stays a link and a run that ends meanwhile leaves the old record whole.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "machine/record.h"

namespace volandra {

// The record file by default: $XDG_STATE_HOME/volandra/record.tsv, or
// ~/.local/state/volandra/record.tsv when XDG_STATE_HOME is unset, empty or not absolute.
// Nothing when neither gives an absolute folder. The arguments are the variables' values or null.
std::optional<std::filesystem::path> DefaultRecordPath(const char* xdg_state_home,
                                                       const char* home);

// The time now as the record writes it, 2026-12-24T17:51:19Z.
std::string UtcTimeNow();

class FileRecord : public Record {
 public:
  struct Opened {
    std::unique_ptr<FileRecord> record;  // null on failure
    std::string error;                   // why it could not be opened, in words
  };
  // Opens or creates the file and checks its first line; `make_folder` creates its missing
  // folders first (its own with mode 0700).
  static Opened Open(const std::filesystem::path& path, bool make_folder,
                     std::function<std::string()> now = UtcTimeNow);
  ~FileRecord() override;
  FileRecord(const FileRecord&) = delete;
  FileRecord& operator=(const FileRecord&) = delete;

  // Reads the record (writing the header of a new one) and compacts it when it has grown beyond
  // kRecordCompactionSize. Done once; the first use of the record does it when nothing did.
  void Load();

  // The student's name (--name): kept in the record when it holds no name or another one.
  void KeepName(std::string name) { name_ = std::move(name); }

  void Keep(RecordedAnswer answer) override;
  void KeepTest(TestResult result) override;
  const RecordTotals& Totals() const override;
  std::int64_t Session() const override;

  // What the reading found: torn or unknown lines, a compaction that failed.
  const std::vector<RecordWarning>& Warnings() const { return warnings_; }
  // Empty when every answer was kept; else how many were not, and why.
  std::string Failure() const;

 private:
  FileRecord(std::filesystem::path path, std::filesystem::path file, int fd,
             std::function<std::string()> now);
  // Locks the file at the path, opening it again first when it is no longer the one held.
  bool LockCurrentFile();
  // Appends `bytes` whole or not at all, under the lock, after a header when the file is empty
  // and a line feed when it ends inside a line.
  bool Append(std::string_view bytes);
  void Compact(const std::string& text, mode_t mode);
  // Appends the line under the lock; an answer or a result that is not kept is counted.
  void KeepLine(const std::string& line);

  std::filesystem::path path_;  // as given, for messages
  std::filesystem::path file_;  // where its links point: the file that is locked and replaced
  int fd_;
  std::function<std::string()> now_;
  std::string name_;
  bool loaded_ = false;
  // The text at the path is no record (it changed since it was opened): nothing is added to it.
  bool refused_ = false;
  RecordTotals totals_;
  std::int64_t session_ = 1;
  std::vector<RecordWarning> warnings_;
  std::int64_t lines_lost_ = 0;
  std::string failure_;
};

}  // namespace volandra
