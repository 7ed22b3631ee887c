#pragma once
// The PC's sixteen colours, by colour number, as 0xRRGGBB. The browser edition's build writes the
// page's colours from this table (src/web/make_pc_colours.cmake reads each 0x entry in turn), so
// the terminal and the page draw the same colours.

#include <array>
#include <cstdint>

namespace volandra {

inline constexpr std::array<std::uint32_t, 16> kPcColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace volandra
