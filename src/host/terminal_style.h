#pragma once
// How a cell's attribute byte looks on a terminal with a given colour capability: colour pair,
// bold, blink, reverse. Pure, so the mapping is tested apart from any terminal.

#include <cstdint>

namespace volandra {

enum class ColourDepth {
  kNone,     // no colour: bright as bold, dark on light as reverse
  kEight,    // 8 colours: bright foregrounds as bold
  kSixteen,  // 16 colours: the terminal's own palette
  kExact,    // 256 colours: the PC's own colours, from the 6 x 6 x 6 cube and the grey ramp
};

ColourDepth ChooseColourDepth(int colours, int colour_pairs);

// The terminal's colour number for a PC colour (0 to 15; 0 to 7 for kEight).
int TerminalColour(int pc_colour, ColourDepth depth);

// Colour pairs are numbered foreground * 8 + background (PC colours); pair 0 is black on black.
int ColourPairCount(ColourDepth depth);
constexpr int PairForeground(int pair) {
  return pair / 8;
}
constexpr int PairBackground(int pair) {
  return pair % 8;
}

struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};
CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth);

}  // namespace volandra
