/*
 * Keeps quiz answers in an append-only text file. FileRecord::Open creates or reads the file,
 * checks that it is a record, shortens it when it has grown too large, and hands over a FileRecord
 * with the totals and an open descriptor. Keep then stamps an answer, adds it to the totals and
 * appends its line. Problems in opening come back as text in the result; a failed append is
 * remembered in the object instead.
 */
#include "host/record_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace volandra {
namespace {

namespace fs = std::filesystem;

// A record is compacted to stay near 1 MB; a file this large is no record of ours.
constexpr off_t kLargestRecord = 256 * 1024 * 1024;

// Must be asked for before another call can change errno.
std::string Reason() {
  return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // write may take fewer bytes than offered; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadAll(int fd, std::string& text) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// The ending signals wait while the compacted file is put in place, so that an interrupted run
// leaves the old record or the new one, and no temporary file beside them.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                             SIGPROF, SIGXCPU}) {
      sigaddset(&ending, signal);
    }
    // The former mask is saved, not assumed empty, so signals the caller had already blocked stay
    // blocked afterwards. A signal that arrives meanwhile stays pending until the destructor
    // restores the mask.
    pthread_sigmask(SIG_BLOCK, &ending, &previous_);
  }
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Replaces the file with `text`, keeping its permissions; "" or the reason it failed.
std::string ReplaceFile(const fs::path& path, std::string_view text, mode_t mode) {
  // In the same folder as the record, because rename cannot cross file systems.
  const fs::path temporary = path.parent_path() / ("." + path.filename().string() + "." +
                                                   std::to_string(getpid()) + ".new");
  const EndingSignalsHeld held;
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777);
  if (fd < 0) return Reason();
  // The text is forced to disk before the rename, so that a crash does not leave the record's name
  // on a file whose contents were not yet stored.
  const bool written = WriteAll(fd, text) && fsync(fd) == 0;
  // Taken before close, which may overwrite errno.
  const std::string reason = written ? "" : Reason();
  close(fd);
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string failure = written ? Reason() : reason;
    unlink(temporary.c_str());
    return failure;
  }
  return "";
}

}  // namespace

std::optional<fs::path> DefaultRecordPath(const char* xdg_state_home, const char* home) {
  // A relative path is passed over as if unset, and HOME is tried next.
  if (xdg_state_home != nullptr && fs::path(xdg_state_home).is_absolute()) {
    return fs::path(xdg_state_home) / "volandra" / "record.tsv";
  }
  if (home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".local" / "state" / "volandra" / "record.tsv";
  }
  return std::nullopt;
}

std::string UtcTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

FileRecord::Opened FileRecord::Open(const fs::path& path, bool make_folder,
                                    std::function<std::string()> now) {
  Opened opened;
  const std::string named = "the study record " + path.string();
  if (make_folder && !path.parent_path().empty() && !fs::exists(path.parent_path())) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
      opened.error = "cannot make the folder of " + named + ": " + error.message();
      return opened;
    }
    // A student's record is theirs alone; a folder that was there keeps its permissions.
    fs::permissions(path.parent_path(), fs::perms::owner_all, error);
  }
  // Not blocking, so that a FIFO in its place is refused instead of waited on.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    opened.error = "cannot open " + named + ": " + Reason();
    return opened;
  }
  struct stat status {};
  std::string text;
  // The tests run in this order so that a pipe, a device or a huge file is refused before anything
  // is read from it.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestRecord ||
      !ReadAll(fd, text)) {
    opened.error = !S_ISREG(status.st_mode) ? named + " is not a regular file"
                   : status.st_size > kLargestRecord
                       ? named + " is too large (over 256 MB) to be a study record"
                       : "cannot read " + named + ": " + Reason();
    close(fd);
    return opened;
  }
  // A new file and an existing empty one are treated alike: the header is written and then goes
  // through the same reading as any record.
  if (text.empty()) {
    text = RecordHeaderLine();
    if (!WriteAll(fd, text)) {
      opened.error = "cannot write " + named + ": " + Reason();
      close(fd);
      return opened;
    }
  }
  RecordReading reading = ReadRecordText(text);
  if (!reading.is_record) {
    opened.error = named + " is not a study record: " + reading.error;
    close(fd);
    return opened;
  }
  opened.warnings = std::move(reading.warnings);
  // A last line without its newline was cut short; Keep must start a fresh line, or the next
  // answer would be joined to it.
  bool torn_end = !text.ends_with('\n');
  // Only the current version is compacted. Shrinking to half the limit leaves room, so that the
  // next runs do not compact again at once.
  if (text.size() > kRecordCompactionSize && reading.version == kRecordVersion) {
    const std::string failure =
        ReplaceFile(path, CompactRecord(text, kRecordCompactionSize / 2), status.st_mode);
    if (failure.empty()) {
      close(fd);
      // The old descriptor still refers to the replaced file, and answers appended there would be
      // lost.
      fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (fd < 0) {
        opened.error = "cannot open " + named + " again after compacting it: " + Reason();
        return opened;
      }
      torn_end = false;
    } else {
      // Not fatal: the old file and its descriptor are still in use, so answers can go on being
      // appended.
      opened.warnings.push_back({0, "the record could not be compacted: " + failure});
    }
  }
  opened.record.reset(
      new FileRecord(path, fd, std::move(reading.totals), torn_end, std::move(now)));
  return opened;
}

// Takes over the descriptor, which the destructor closes. The session follows the last one in the
// record, 8 after 7, and stays at kLargestRecordNumber once that is reached.
FileRecord::FileRecord(fs::path path, int fd, RecordTotals totals, bool torn_end,
                       std::function<std::string()> now)
    : path_(std::move(path)),
      fd_(fd),
      totals_(std::move(totals)),
      session_(std::min(totals_.LastSession() + 1, kLargestRecordNumber)),
      torn_end_(torn_end),
      now_(std::move(now)) {}

FileRecord::~FileRecord() {
  close(fd_);
}

void FileRecord::Keep(RecordedAnswer answer) {
  answer.time = now_();
  answer.session = session_;
  // Counted before the write, so the totals of this run include the answer even if the disk
  // refuses it.
  totals_.Add(answer);
  // One write, so that the line lands whole at the end whoever else appends.
  const std::string line = (torn_end_ ? "\n" : "") + AnswerLine(answer);
  if (WriteAll(fd_, line)) {
    torn_end_ = false;
  } else if (write_failure_.empty()) {
    // The first failure is kept; later ones do not replace it.
    write_failure_ = "the study record " + path_.string() + " could not be written: " + Reason();
  }
}

}  // namespace volandra
