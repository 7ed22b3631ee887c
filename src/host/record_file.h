#pragma once
// The study record kept in a file (--record). The file is read whole when opened; each answer is
// then appended as one line by one write to a descriptor opened with O_APPEND, so that runs
// writing at the same time and signals never leave half a line behind another. A file beyond
// kRecordCompactionSize is compacted when opened: written anew beside it, with the ending signals
// held back, and renamed over it.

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
    std::vector<RecordWarning> warnings;
  };
  // Opens or creates the file; `make_folder` creates its missing folders first (its own with mode
  // 0700).
  static Opened Open(const std::filesystem::path& path, bool make_folder,
                     std::function<std::string()> now = UtcTimeNow);
  ~FileRecord() override;
  FileRecord(const FileRecord&) = delete;
  FileRecord& operator=(const FileRecord&) = delete;

  void Keep(RecordedAnswer answer) override;
  const RecordTotals& Totals() const override { return totals_; }
  std::int64_t Session() const override { return session_; }
  // The first failure to append, in words; empty when every answer was kept.
  const std::string& WriteFailure() const { return write_failure_; }

 private:
  FileRecord(std::filesystem::path path, int fd, RecordTotals totals, bool torn_end,
             std::function<std::string()> now);

  std::filesystem::path path_;
  int fd_;
  RecordTotals totals_;
  std::int64_t session_;
  // The file ends inside a line (a torn one): the next append ends it first.
  bool torn_end_;
  std::function<std::string()> now_;
  std::string write_failure_;
};

}  // namespace volandra
