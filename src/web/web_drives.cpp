#include "web/web_drives.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "machine/chunked_input_file.h"
#include "web/browser.h"
#include "web/web_paths.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

// The file a typed path names; nothing for a drive other than A: and B:.
std::optional<fs::path> Resolve(std::string_view typed_path) {
  return ResolveWebPath(typed_path, kSampleFolder, kStoredFolder);
}

class WebInputFile : public ChunkedInputFile {
 public:
  explicit WebInputFile(std::FILE* file) : file_(file) {}
  ~WebInputFile() override { std::fclose(file_); }
  WebInputFile(const WebInputFile&) = delete;
  WebInputFile& operator=(const WebInputFile&) = delete;

 private:
  bool ReadChunk(std::string& chunk) override {
    chunk.resize(8192);
    chunk.resize(std::fread(chunk.data(), 1, chunk.size(), file_));
    return !chunk.empty() || std::ferror(file_) == 0;
  }

  std::FILE* file_;
};

class WebOutputFile : public OutputFile {
 public:
  WebOutputFile(std::FILE* file, fs::path temporary, fs::path target)
      : file_(file), temporary_(std::move(temporary)), target_(std::move(target)) {}
  ~WebOutputFile() override {
    if (file_ != nullptr) std::fclose(file_);
    if (!committed_) std::remove(temporary_.c_str());
  }
  WebOutputFile(const WebOutputFile&) = delete;
  WebOutputFile& operator=(const WebOutputFile&) = delete;

  bool Write(std::string_view bytes) override {
    if (!failed_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
      failed_ = true;
    }
    return !failed_;
  }

  bool Commit() override {
    if (failed_ || committed_ || file_ == nullptr) return false;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    // Kept in the browser's storage before it takes the old file's place: a file the storage
    // refuses is a disk that is full, and the earlier file stays.
    if (!closed || !Stored() || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
      failed_ = true;
      return false;
    }
    committed_ = true;
    volandra_drive_changed(target_.c_str());
    return true;
  }

 private:
  bool Stored() {
    const int number = volandra_store_file(target_.c_str(), temporary_.c_str());
    int stored = 0;
    while ((stored = volandra_file_stored(number)) == 0) volandra_wait(1000);
    if (stored > 0) return true;
    errno = ENOSPC;
    return false;
  }

  std::FILE* file_;
  fs::path temporary_;
  fs::path target_;
  bool failed_ = false;
  bool committed_ = false;
};

bool InSampleFolder(const fs::path& path) {
  const fs::path normal = path.lexically_normal();
  auto part = normal.begin();
  return part != normal.end() && ++part != normal.end() &&
         *part == fs::path(kSampleFolder).relative_path();
}

}  // namespace

std::unique_ptr<InputFile> WebDrives::OpenForReading(std::string_view typed_path) {
  std::optional<fs::path> path = Resolve(typed_path);
  if (!path) return nullptr;
  // The page fetches the sample tests when they are first wanted; names are matched without
  // regard to case against the files there, so the path is resolved again once they have come.
  if (InSampleFolder(*path) && !volandra_samples_ready()) {
    do {
      volandra_wait(1000);
    } while (!volandra_samples_ready());
    path = Resolve(typed_path);
  }
  std::error_code error;
  if (!fs::is_regular_file(*path, error)) return nullptr;
  std::FILE* file = std::fopen(path->c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::make_unique<WebInputFile>(file);
}

std::unique_ptr<OutputFile> WebDrives::CreateFile(std::string_view typed_path) {
  const std::optional<fs::path> target = Resolve(typed_path);
  // A: is the sample disk that came with the page: nothing written there would last.
  if (!target || !target->has_filename() || InSampleFolder(*target)) return nullptr;
  std::error_code error;
  if (fs::exists(*target, error) && !fs::is_regular_file(*target, error)) return nullptr;
  // Outside B:, so that the page never lists or keeps a file half written, whatever its name.
  const fs::path temporary =
      fs::path(kWritingFolder) / (std::to_string(++temporary_count_) + ".new");
  std::FILE* file = std::fopen(temporary.c_str(), "wbx");
  if (file == nullptr) return nullptr;
  return std::make_unique<WebOutputFile>(file, temporary, *target);
}

}  // namespace volandra
