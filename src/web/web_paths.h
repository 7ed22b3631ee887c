#pragma once
// Where a typed path lands on the page's drives: A: is the sample folder, B: and every path
// without a drive the stored folder, each name matched without regard to case. Apart from the
// browser's parts, so that it runs (and is fuzzed) on any host over any two folders.

#include <filesystem>
#include <optional>
#include <string_view>

namespace volandra {

// The file a typed path names below one of the two folders; nothing for a drive other than A:
// and B:.
std::optional<std::filesystem::path> ResolveWebPath(std::string_view typed_path,
                                                    const std::filesystem::path& sample_folder,
                                                    const std::filesystem::path& stored_folder);

}  // namespace volandra
