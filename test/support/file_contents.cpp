/*
 * Reads a whole file in binary mode by streaming its buffer into a string.
 */
#include "support/file_contents.h"

#include <fstream>
#include <sstream>

namespace volandra {

std::string FileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace volandra
