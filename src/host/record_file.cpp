#include "host/record_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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
// A header is far shorter: a first line that does not end within this is none.
constexpr std::size_t kLongestHeader = 1024;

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

// Up to `most` bytes from `offset`; false on a read failure.
bool ReadAt(int fd, off_t offset, std::size_t most, std::string& text) {
  char buffer[65536];
  while (text.size() < most) {
    const ssize_t got =
        pread(fd, buffer, std::min(sizeof buffer, most - text.size()), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    text.append(buffer, static_cast<std::size_t>(got));
    offset += got;
  }
  return true;
}

// The file a path names through its symbolic links (the last may point to a missing file).
fs::path LinkTarget(fs::path path) {
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

int OpenForAppending(const fs::path& file) {
  // Not blocking, so that a FIFO in its place is refused instead of waited on.
  return open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
}

// Holds the lock of a file until it goes.
class Unlocking {
 public:
  explicit Unlocking(int fd) : fd_(fd) {}
  ~Unlocking() { flock(fd_, LOCK_UN); }
  Unlocking(const Unlocking&) = delete;
  Unlocking& operator=(const Unlocking&) = delete;

 private:
  int fd_;
};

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
  const fs::path file = LinkTarget(path);
  const int fd = OpenForAppending(file);
  if (fd < 0) {
    opened.error = "cannot open " + named + ": " + Reason();
    return opened;
  }
  struct stat status {};
  std::string start;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestRecord ||
      !ReadAt(fd, 0, kLongestHeader, start)) {
    opened.error = !S_ISREG(status.st_mode) ? named + " is not a regular file"
                   : status.st_size > kLargestRecord
                       ? named + " is too large (over 256 MB) to be a study record"
                       : "cannot read " + named + ": " + Reason();
    close(fd);
    return opened;
  }
  // Only the first line is read now, so that a file that is no record is refused at once.
  const std::size_t line_end = start.find('\n');
  const RecordReading first = ReadRecordText(start.substr(0, line_end));
  if (!first.is_record || (line_end == std::string::npos && start.size() == kLongestHeader)) {
    opened.error = named + " is not a study record: " +
                   (first.is_record ? "the first line is not the header of a study record"
                                    : first.error);
    close(fd);
    return opened;
  }
  opened.record.reset(new FileRecord(path, file, fd, std::move(now)));
  return opened;
}

FileRecord::FileRecord(fs::path path, fs::path file, int fd, std::function<std::string()> now)
    : path_(std::move(path)), file_(std::move(file)), fd_(fd), now_(std::move(now)) {}

FileRecord::~FileRecord() {
  close(fd_);
}

bool FileRecord::LockCurrentFile() {
  // Each round follows one replacement; a record replaced this often is being fought over.
  for (int round = 0; round < 100; ++round) {
    if (flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      return false;
    }
    struct stat held {}, at_path {};
    if (fstat(fd_, &held) == 0 && stat(file_.c_str(), &at_path) == 0 &&
        held.st_dev == at_path.st_dev && held.st_ino == at_path.st_ino) {
      return true;
    }
    flock(fd_, LOCK_UN);
    const int fd = OpenForAppending(file_);
    if (fd < 0) return false;
    close(fd_);
    fd_ = fd;
  }
  errno = EBUSY;
  return false;
}

bool FileRecord::Append(std::string_view bytes) {
  struct stat status {};
  if (fstat(fd_, &status) != 0) return false;
  std::string last;
  if (status.st_size > 0 && !ReadAt(fd_, status.st_size - 1, 1, last)) return false;
  // One write, so that the line lands whole at the end whoever else appends.
  const std::string text = (status.st_size == 0        ? RecordHeaderLine()
                            : last != "\n" ? "\n"
                                           : "") +
                           std::string(bytes);
  if (WriteAll(fd_, text)) return true;
  const int reason = errno;
  // What a file-size limit or a full disk let through is taken back.
  while (ftruncate(fd_, status.st_size) != 0 && errno == EINTR) {
  }
  errno = reason;
  return false;
}

void FileRecord::Load() {
  if (loaded_) return;
  loaded_ = true;
  const std::string named = "the study record " + path_.string();
  if (!LockCurrentFile()) {
    failure_ = "cannot lock " + named + ": " + Reason();
    return;
  }
  const Unlocking unlocking(fd_);
  struct stat status {};
  std::string text;
  if (fstat(fd_, &status) != 0 || !ReadAt(fd_, 0, static_cast<std::size_t>(kLargestRecord), text)) {
    failure_ = "cannot read " + named + ": " + Reason();
    return;
  }
  if (text.empty()) {
    const std::string name = RecordName(name_);
    if (!Append(name.empty() ? "" : NameLine(name))) {
      failure_ = named + " could not be written: " + Reason();
    }
    return;
  }
  RecordReading reading = ReadRecordText(text);
  if (!reading.is_record) {
    refused_ = true;
    failure_ = named + " is no longer a study record: " + reading.error;
    return;
  }
  warnings_ = std::move(reading.warnings);
  session_ = std::min(reading.LastSession() + 1, kLargestRecordNumber);
  totals_ = std::move(reading.totals);
  const std::string name = RecordName(name_);
  if (!name.empty() && name != reading.name && !Append(NameLine(name))) {
    failure_ = "the name could not be kept in " + named + ": " + Reason();
  }
  if (text.size() > kRecordCompactionSize && reading.version <= kRecordVersion) {
    Compact(text + (name.empty() || name == reading.name ? "" : NameLine(name)), status.st_mode);
  }
}

void FileRecord::Compact(const std::string& text, mode_t mode) {
  const std::string failure =
      ReplaceFile(file_, CompactRecord(text, kRecordCompactionSize / 2), mode);
  if (!failure.empty()) {
    warnings_.push_back({0, "the record could not be compacted: " + failure});
  }
  // The next append finds the compacted file in place of the one held, and opens it.
}

const RecordTotals& FileRecord::Totals() const {
  // The interface reads the record as constant; loading it on first use is no change of it.
  const_cast<FileRecord*>(this)->Load();
  return totals_;
}

std::int64_t FileRecord::Session() const {
  const_cast<FileRecord*>(this)->Load();
  return session_;
}

void FileRecord::Keep(RecordedAnswer answer) {
  Load();
  answer.time = now_();
  answer.session = session_;
  totals_.Add(answer);
  KeepLine(AnswerLine(answer));
}

void FileRecord::KeepTest(TestResult result) {
  Load();
  result.time = now_();
  result.session = session_;
  KeepLine(TestLine(result));
}

void FileRecord::KeepLine(const std::string& line) {
  if (!refused_ && LockCurrentFile()) {
    const Unlocking unlocking(fd_);
    if (Append(line)) return;
  }
  if (lines_lost_++ == 0 && failure_.empty()) {
    failure_ = "the study record " + path_.string() + " could not be written: " + Reason();
  }
}

std::string FileRecord::Failure() const {
  if (lines_lost_ == 0) return failure_;
  return std::to_string(lines_lost_) + (lines_lost_ == 1 ? " answer was" : " answers were") +
         " not kept: " + failure_;
}

}  // namespace volandra
