#include "host/host_drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "host/removed_on_signal.h"
#include "machine/ascii.h"
#include "machine/chunked_input_file.h"
#include "machine/drive_paths.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

class HostInputFile : public ChunkedInputFile {
 public:
  explicit HostInputFile(int fd) : fd_(fd) {}
  ~HostInputFile() override { close(fd_); }
  HostInputFile(const HostInputFile&) = delete;
  HostInputFile& operator=(const HostInputFile&) = delete;

 private:
  bool ReadChunk(std::string& chunk) override {
    // Large enough that the calls cost little beside the reading of a big test.
    chunk.resize(64 * 1024);
    ssize_t count;
    do {
      count = read(fd_, chunk.data(), chunk.size());
    } while (count < 0 && errno == EINTR);
    chunk.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return count >= 0;
  }

  int fd_;
};

class HostOutputFile : public OutputFile {
 public:
  HostOutputFile(int fd, fs::path temporary, fs::path target)
      : fd_(fd),
        temporary_(std::move(temporary)),
        target_(std::move(target)),
        removed_on_signal_(temporary_) {}
  ~HostOutputFile() override {
    if (fd_ >= 0) close(fd_);
    if (!committed_) unlink(temporary_.c_str());
  }
  HostOutputFile(const HostOutputFile&) = delete;
  HostOutputFile& operator=(const HostOutputFile&) = delete;

  bool Write(std::string_view bytes) override {
    while (!failed_ && !bytes.empty()) {
      const ssize_t count = write(fd_, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        failed_ = true;
      } else {
        bytes.remove_prefix(static_cast<std::size_t>(count));
        unsynced_ += count;
      }
    }
    StartWriteBack();
    return !failed_;
  }

  // The disk starts on what is written while the rest is made, so that Finish's fsync has
  // little left to wait for. Only a hint: any failure shows at the fsync.
  void StartWriteBack() {
#ifdef __linux__
    constexpr off_t kWriteBackBytes = 256 * 1024;
    if (unsynced_ < kWriteBackBytes) return;
    sync_file_range(fd_, synced_, unsynced_, SYNC_FILE_RANGE_WRITE);
    synced_ += unsynced_;
    unsynced_ = 0;
#endif
  }

  bool Finish() override {
    if (failed_ || committed_) return false;
    if (fd_ < 0) return true;
    const bool written = fsync(fd_) == 0;
    const int cause = errno;
    const bool closed = close(fd_) == 0;
    fd_ = -1;
    if (!written) errno = cause;
    failed_ = !written || !closed;
    return !failed_;
  }

  bool Commit() override {
    if (!Finish()) return false;
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
      failed_ = true;
      return false;
    }
    committed_ = true;
    removed_on_signal_.Release();
    // The rename itself lasts only once the folder is on the disk.
    const int folder = open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
    return true;
  }

 private:
  int fd_;
  fs::path temporary_;
  fs::path target_;
  bool failed_ = false;
  bool committed_ = false;
  // The bytes whose write-back has been started, and those written after them.
  off_t synced_ = 0;
  off_t unsynced_ = 0;
  // Declared last, so that it is released only after the destructor has removed the file.
  RemovedOnSignal removed_on_signal_;
};

// Opens a regular file without blocking on a pipe or device; -1 when it cannot be read, with
// errno saying why. With `any_file`, a pipe or device is read too, as --check reads what the user
// names.
int OpenForReadingOnly(const fs::path& path, bool any_file) {
  if (any_file) return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int cause = S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP;
    close(fd);
    errno = cause;
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// The sample tests of an installed program lie beside it, wherever the installation was put; run
// from its build folder, the program finds them there. Last comes the folder it was configured to
// be installed in.
fs::path SampleFolder() {
  std::error_code error;
  std::vector<fs::path> candidates;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    candidates.push_back(program.parent_path() / VOLANDRA_DATADIR_FROM_BINDIR /
                         "games/volandra/samples");
    candidates.push_back(program.parent_path() / "samples");
  }
  const fs::path installed = VOLANDRA_INSTALL_DATADIR "/samples";
  for (const fs::path& candidate : candidates) {
    if (fs::is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return installed;
}

}  // namespace

DriveMap DefaultDriveMap() {
  DriveMap map;
  std::error_code error;
  map.current_folder = fs::current_path(error);
  if (error) map.current_folder = ".";
  if (const char* home = std::getenv("HOME")) map.home_folder = home;
  map.folders[0] = {map.current_folder, SampleFolder()};
  map.folders[1] = {map.current_folder};
  return map;
}

// The folders a typed path's start stands for, in the order they are tried.
std::vector<fs::path> StartFolders(const DriveMap& map, const TypedPath& path) {
  switch (path.start) {
    case PathStart::kDrive:
      return map.folders[static_cast<std::size_t>(path.drive - 'A')];
    case PathStart::kHome:
      return {map.home_folder};
    case PathStart::kRoot:
      return {"/"};
    case PathStart::kCurrentFolder:
      return {map.current_folder};
  }
  return {};
}

bool ApplyDriveOption(DriveMap& map, std::string_view option) {
  if (option.size() < 3 || !IsAsciiLetter(option[0]) || option[1] != '=') return false;
  // The folder as a host path is typed: a letter and ":" name no drive here.
  const std::string_view folder = option.substr(2);
  TypedPath path = SplitTypedPath(folder);
  if (path.start == PathStart::kDrive) path = {PathStart::kCurrentFolder, 0, folder};
  map.folders[static_cast<std::size_t>(UpperAscii(option[0]) - 'A')] = {
      StartFolders(map, path).front() / fs::path(path.rest)};
  return true;
}

std::vector<fs::path> HostDrives::Candidates(std::string_view typed_path) const {
  const TypedPath path = SplitTypedPath(typed_path);
  std::vector<fs::path> candidates;
  for (const fs::path& folder : StartFolders(map_, path)) {
    candidates.push_back(PathBelow(folder, path, Listings()));
  }
  return candidates;
}

std::unique_ptr<InputFile> HostDrives::OpenForReading(std::string_view typed_path) {
  if (map_.tools_reading && typed_path == "-") {
    const int fd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    return fd < 0 ? nullptr : std::make_unique<HostInputFile>(fd);
  }
  for (const fs::path& candidate : Candidates(typed_path)) {
    // A later folder of the drive stands in only for a file that is not there at all.
    if (!Exists(candidate)) continue;
    const int fd = OpenForReadingOnly(candidate, map_.tools_reading);
    if (fd < 0) return nullptr;
    return std::make_unique<HostInputFile>(fd);
  }
  errno = ENOENT;
  return nullptr;
}

std::unique_ptr<OutputFile> HostDrives::CreateFile(std::string_view typed_path) {
  const std::vector<fs::path> candidates = Candidates(typed_path);
  if (candidates.empty() || !candidates.front().has_filename()) return nullptr;
  const fs::path& target = candidates.front();
  // Only a regular file at that very name lends its mode: a symlink planted there is replaced
  // like any new name, and its target's mode never reaches an exam file.
  struct stat status;
  const bool exists = lstat(target.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EEXIST;
    return nullptr;
  }
  const bool replaces = exists && S_ISREG(status.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temporary =
        target.parent_path() / ("." + target.filename().string() + "." + std::to_string(getpid()) +
                                "." + std::to_string(++temporary_count_) + ".new");
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
      // A file written again keeps its mode (an answer key kept private stays private); a new
      // one follows the umask. Read and write bits only: an exam file is never setuid or
      // executable.
      if (replaces) fchmod(fd, status.st_mode & 0666);
      return std::make_unique<HostOutputFile>(fd, temporary, target);
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

}  // namespace volandra
