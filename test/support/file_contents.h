#pragma once

#include <filesystem>
#include <string>

namespace volandra {

// The file's bytes; "" when it cannot be read.
std::string FileContents(const std::filesystem::path& path);

}  // namespace volandra
