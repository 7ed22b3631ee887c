#pragma once
// The keys of a line typed to the line mode (--plain). A line answers a line entry: its
// characters, then Enter. At a question of one key, the line's first character is the key and an
// empty line is Enter. A named key in braces on a line of its own is that key alone: {esc},
// {enter}, {f1} to {f12}, {up}, {down}, {left}, {right}, {pgup}, {pgdn}, {home}, {end}, {ins},
// {del} (in any case, blanks around it allowed).

#include <string>
#include <string_view>
#include <vector>

#include "machine/key_decoder.h"

namespace volandra {

// `line` has no line end (a CR before it is cut here). `decoder` is a fresh decoder of the
// locale's encoding: it turns the typed characters into CP437 keys as at the terminal. A line of
// bytes that are no character gives no key at a question of one key.
std::vector<std::string> KeysOfLine(std::string_view line, bool line_entry, KeyDecoder decoder);

}  // namespace volandra
