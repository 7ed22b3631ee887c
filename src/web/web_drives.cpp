#include "web/web_drives.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "web/browser.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

// Longer lines are taken as a read failure, so that one endless line cannot exhaust the memory.
constexpr std::size_t kLongestLine = 64 * 1024;

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(x) == UpperAscii(y);
         });
}

// The entry of `folder` named `name`: the exact name when it exists, else the first (in sorted
// order) that differs only in case, else `name` itself.
fs::path MatchName(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (name.empty() || name == "." || name == ".." || fs::exists(folder / name, error)) {
    return folder / name;
  }
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return folder / name;
  return folder / *std::min_element(matches.begin(), matches.end());
}

// The file a typed path names; nothing for a drive other than A: and B:.
std::optional<fs::path> Resolve(std::string_view typed_path) {
  fs::path folder = kStoredFolder;
  std::string_view rest = typed_path;
  if (typed_path.size() >= 2 && typed_path[1] == ':') {
    const char letter = UpperAscii(typed_path[0]);
    if (letter != 'A' && letter != 'B') return std::nullopt;
    folder = letter == 'A' ? kSampleFolder : kStoredFolder;
    rest.remove_prefix(2);
  } else if (rest == "~" || rest.starts_with("~/")) {
    rest.remove_prefix(1);
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string name(rest.substr(start, end - start));
    if (!name.empty()) folder = MatchName(folder, name);
    start = end + 1;
  }
  return folder;
}

class WebInputFile : public InputFile {
 public:
  explicit WebInputFile(std::FILE* file) : file_(file) {}
  ~WebInputFile() override { std::fclose(file_); }
  WebInputFile(const WebInputFile&) = delete;
  WebInputFile& operator=(const WebInputFile&) = delete;

  Result ReadLine(std::string& line) override {
    line.clear();
    for (;;) {
      if (next_ == buffer_.size() && !Fill()) break;
      const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(next_);
      const auto newline = std::find(begin, buffer_.end(), '\n');
      line.append(begin, newline);
      next_ = static_cast<std::size_t>(newline - buffer_.begin());
      if (line.size() > kLongestLine) return Result::kError;
      if (newline != buffer_.end()) {
        ++next_;
        return Finish(line);
      }
    }
    if (std::ferror(file_) != 0) return Result::kError;
    if (line.empty()) return Result::kEnd;
    return Finish(line);
  }

 private:
  static Result Finish(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Result::kLine;
  }

  bool Fill() {
    buffer_.resize(8192);
    buffer_.resize(std::fread(buffer_.data(), 1, buffer_.size(), file_));
    next_ = 0;
    return !buffer_.empty();
  }

  std::FILE* file_;
  std::string buffer_;
  std::size_t next_ = 0;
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
    if (!closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
      failed_ = true;
      return false;
    }
    committed_ = true;
    volandra_drive_changed();
    return true;
  }

 private:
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
  const std::optional<fs::path> path = Resolve(typed_path);
  std::error_code error;
  if (!path || !fs::is_regular_file(*path, error)) return nullptr;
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
  const fs::path temporary = target->parent_path() / ("." + target->filename().string() + "." +
                                                      std::to_string(++temporary_count_) + ".new");
  std::FILE* file = std::fopen(temporary.c_str(), "wbx");
  if (file == nullptr) return nullptr;
  return std::make_unique<WebOutputFile>(file, temporary, *target);
}

}  // namespace volandra
