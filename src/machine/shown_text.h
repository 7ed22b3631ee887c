#pragma once
// Text from outside the program (file names, names a server gives) as a terminal shows it: never
// raw control bytes, and its width in columns for tables.

#include <cstddef>
#include <string>
#include <string_view>

namespace volandra {

// The name as it is when every character of it prints; otherwise quoted as GNU tools quote for
// the shell ('a'$'\033''b'), so that no byte of it can move the cursor or retitle a window and the
// name can be pasted back.
std::string ShownName(std::string_view name);

// The columns UTF-8 text takes on a terminal: combining marks none, wide East Asian characters
// two, a byte that is not UTF-8 one.
std::size_t DisplayWidth(std::string_view text);

}  // namespace volandra
