// The browser drives' name resolution on any typed path, over two small folders of its own made
// once (mixed-case names, a subfolder): nothing only for a drive other than A: and B:, and every
// path it gives starts in the folder of the drive typed.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "web/web_paths.h"

namespace fs = std::filesystem;

namespace {

struct Folders {
  Folders() {
    char pattern[] = "/tmp/volandra-web-paths-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    root = pattern;
    for (const char* file :
         {"A/AL.TST", "A/ak.tst", "B/Tests/Wy.Tst", "B/AL_A.EXM", "B/al_a.exm"}) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file) << "T,0,1\r\n";
    }
  }
  ~Folders() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path root;
};

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folders folders;
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const fs::path sample = folders.root / "A";
  const fs::path stored = folders.root / "B";
  const auto path = volandra::ResolveWebPath(typed, sample, stored);
  const bool names_drive = typed.size() >= 2 && typed[1] == ':';
  const char letter = names_drive ? UpperAscii(typed[0]) : 'B';
  const bool known_drive = letter == 'A' || letter == 'B';
  if (path.has_value() != known_drive) std::abort();
  if (path && !path->string().starts_with((letter == 'A' ? sample : stored).string())) {
    std::abort();
  }
  return 0;
}
