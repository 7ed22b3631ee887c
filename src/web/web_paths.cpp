/*
 * Picks the starting folder from the drive prefix of a typed path, then leaves the remaining names
 * to MatchComponents.
 */
#include "web/web_paths.h"

#include "machine/folder_names.h"

namespace volandra {
namespace {

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<std::filesystem::path> ResolveWebPath(std::string_view typed_path,
                                                    const std::filesystem::path& sample_folder,
                                                    const std::filesystem::path& stored_folder) {
  std::filesystem::path folder = stored_folder;
  std::string_view rest = typed_path;
  // Whatever stands before a colon in second place counts as a drive letter, so "c:x" gives
  // nothing.
  if (typed_path.size() >= 2 && typed_path[1] == ':') {
    const char letter = UpperAscii(typed_path[0]);
    if (letter != 'A' && letter != 'B') return std::nullopt;
    folder = letter == 'A' ? sample_folder : stored_folder;
    rest.remove_prefix(2);
  } else if (rest == "~" || rest.starts_with("~/")) {
    // The home folder is the stored folder too: "~/x" leaves "/x", while "~x" keeps its tilde as
    // part of a name.
    rest.remove_prefix(1);
  }
  return MatchComponents(folder, rest);
}

}  // namespace volandra
