#include "machine/folder_names.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace volandra {
namespace {

namespace fs = std::filesystem;

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(x) == UpperAscii(y);
         });
}

// A link counts as there, whether or not it leads anywhere.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

fs::path MatchName(const fs::path& folder, const std::string& name) {
  if (name.empty() || name == "." || name == ".." || Exists(folder / name)) return folder / name;
  std::error_code error;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return folder / name;
  return folder / *std::min_element(matches.begin(), matches.end());
}

fs::path MatchComponents(fs::path folder, std::string_view rest) {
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

}  // namespace volandra
