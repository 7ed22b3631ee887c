/*
 * Finds host files for names typed in any case. MatchComponents walks a path one name at a time,
 * and MatchName settles each name within the folder found so far. An exact name wins over the
 * others, and a FolderListings spares reading the folder again for the rest.
 */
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

std::string Capitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) c = UpperAscii(c);
  return capitals;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must be compared first, since this std::equal reads as many characters from b as a
  // has.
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

const std::string* FolderListings::FindIgnoringCase(const fs::path& folder,
                                                    const std::string& name) {
  // The entry is made before reading, so a folder that cannot be read stays as an empty listing
  // and is not tried again.
  auto [listing, unread] = folders_.try_emplace(folder);
  if (unread) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const std::string entry = it->path().filename().string();
      auto [spelling, first] = listing->second.try_emplace(Capitals(entry), entry);
      // Directory order is unspecified, so the smallest spelling is kept: "MAP.TXT" before
      // "Map.txt".
      if (!first && entry < spelling->second) spelling->second = entry;
    }
  }
  const auto found = listing->second.find(Capitals(name));
  return found == listing->second.end() ? nullptr : &found->second;
}

fs::path MatchName(const fs::path& folder, const std::string& name, FolderListings* listings) {
  if (name.empty() || name == "." || name == ".." || Exists(folder / name)) return folder / name;
  if (listings != nullptr) {
    const std::string* entry = listings->FindIgnoringCase(folder, name);
    // A name without a match is kept as typed, so the path can still name a file yet to be made.
    return folder / (entry != nullptr ? *entry : name);
  }
  std::error_code error;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return folder / name;
  return folder / *std::min_element(matches.begin(), matches.end());
}

fs::path MatchComponents(fs::path folder, std::string_view rest, FolderListings* listings) {
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string name(rest.substr(start, end - start));
    // Empty names from leading, doubled or trailing separators are skipped: "\maps//a.txt" yields
    // only "maps" and "a.txt".
    if (!name.empty()) folder = MatchName(folder, name, listings);
    start = end + 1;
  }
  return folder;
}

}  // namespace volandra
