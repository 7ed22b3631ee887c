#pragma once
// The braille patterns that the map draws with (see BrailleCode in screen.h): as UTF-8, and as
// an ASCII look-alike for terminals that cannot show Unicode.

#include <cstdint>
#include <string>

namespace volandra {

std::string BrailleUtf8(std::uint8_t dots);
// Blank for no dots, '#' for a cell nearly full, a mark on the side that holds the dots
// otherwise (' . [ ] or :).
char BrailleLookAlike(std::uint8_t dots);

}  // namespace volandra
