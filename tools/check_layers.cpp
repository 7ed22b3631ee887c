// Fails, naming the file and line, when an #include under the source folder points the wrong way:
// to a layer above, to a sibling activity, or (outside the hosts) to a system header that
// ties the program to one kind of machine. The layers come from cmake/layers.cmake.
//   check_layers SRC_DIR

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "layer_map.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

// Each layer and the layers it may include: itself and everything below it in the layer map.
const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
  static const std::map<std::string, std::set<std::string>> allowed = [] {
    std::map<std::string, std::set<std::string>> seen;
    for (const auto& [layer, below] : kLayersBelow) {
      std::set<std::string>& reach = seen[layer];
      std::vector<std::string> next{layer};
      while (!next.empty()) {
        const std::string at = next.back();
        next.pop_back();
        if (!reach.insert(at).second) continue;
        next.insert(next.end(), kLayersBelow.at(at).begin(), kLayersBelow.at(at).end());
      }
    }
    return seen;
  }();
  return allowed;
}

// Hosts are where the program meets a real system.
bool MaySeeSystemHeaders(const std::string& layer) {
  return kSystemLayers.count(layer) != 0;
}

bool IsCursesHeader(const std::string& target) {
  return target == "curses.h" || target == "term.h" || target.starts_with("ncurses");
}

struct Include {
  bool angled;
  std::string target;
};

// The header an #include line names, if the line is one.
std::optional<Include> IncludeOf(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
  const char close = line[at] == '<' ? '>' : '"';
  const std::size_t end = line.find(close, at + 1);
  if (end == std::string::npos) return std::nullopt;
  return Include{line[at] == '<', line.substr(at + 1, end - at - 1)};
}

int CheckFile(const fs::path& file, const std::string& layer, const fs::path& root) {
  std::ifstream in(file);
  int faults = 0;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::optional<Include> include = IncludeOf(line);
    if (!include) continue;
    const std::string& target = include->target;
    const std::string where =
        fs::relative(file, root.parent_path()).string() + ":" + std::to_string(number) + ": ";
    if (include->angled) {
      // C++'s own headers have no extension and no folder.
      const bool system_header =
          target.find('.') != std::string::npos || target.find('/') != std::string::npos;
      if (system_header && !MaySeeSystemHeaders(layer)) {
        std::cout << where << layer << "/ includes the system header <" << target
                  << ">; only the hosts may\n";
        ++faults;
      } else if (IsCursesHeader(target) && layer != kCursesLayer) {
        std::cout << where << layer << "/ includes the curses header <" << target << ">; only "
                  << kCursesLayer << "/ may\n";
        ++faults;
      }
      continue;
    }
    const std::size_t slash = target.find('/');
    const std::string target_layer = slash == std::string::npos ? "" : target.substr(0, slash);
    const auto& allowed = AllowedIncludes().at(layer);
    if (allowed.count(target_layer) == 0) {
      std::cout << where << layer << "/ includes \"" << target << "\", which it may not: " << layer
                << "/ sees only what lies below it\n";
      ++faults;
    }
  }
  return faults;
}

}  // namespace
}  // namespace volandra

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: check_layers SRC_DIR\n";
    return 2;
  }
  namespace fs = std::filesystem;
  using volandra::AllowedIncludes;
  using volandra::CheckFile;
  const fs::path root = fs::absolute(argv[1]);
  int faults = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), root);
    // main.cpp at the top builds the machine and may see everything.
    if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) {
      continue;
    }
    const std::string layer = relative.begin()->string();
    if (AllowedIncludes().count(layer) == 0) {
      std::cout << "src/" << relative.string() << ": in a folder that is no layer\n";
      ++faults;
      continue;
    }
    const std::string extension = entry.path().extension().string();
    if (extension == ".h" || extension == ".cpp") faults += CheckFile(entry.path(), layer, root);
  }
  if (faults > 0) std::cout << faults << " include(s) point the wrong way\n";
  return faults == 0 ? 0 : 1;
}
