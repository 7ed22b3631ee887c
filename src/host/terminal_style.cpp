/*
 * Maps the PC's colours and attribute bytes to what a terminal can show. ChooseColourDepth turns
 * the terminal's limits into a depth, which the other functions take as an argument. One depth
 * must serve them all, because pair numbers from StyleOf have to stay below ColourPairCount.
 */
#include "host/terminal_style.h"

#include <array>

#include "machine/screen.h"

namespace volandra {
namespace {

// The nearest 256-colour palette entries to the PC's colours (AA and 55 become AF and 5F).
constexpr std::array<int, 16> kExactColours = {16,  19, 34, 37, 124, 127, 130, 248,
                                               240, 63, 83, 87, 203, 207, 227, 231};

// The PC counts blue, green, red from bit 0; terminals count red, green, blue.
int TerminalOrder(int pc_colour) {
  // Green (2) and brightness (8) keep their bits while blue and red swap: 1 becomes 4, and 9
  // becomes 12.
  return (pc_colour & 0x0A) | ((pc_colour & 1) << 2) | ((pc_colour & 4) >> 2);
}

}  // namespace

ColourDepth ChooseColourDepth(int colours, int colour_pairs) {
  // 128 pairs are 16 foregrounds on 8 backgrounds.
  if (colours >= 256 && colour_pairs >= 128) return ColourDepth::kExact;
  if (colours >= 16 && colour_pairs >= 128) return ColourDepth::kSixteen;
  if (colours >= 8 && colour_pairs >= 64) return ColourDepth::kEight;
  return ColourDepth::kNone;
}

int TerminalColour(int pc_colour, ColourDepth depth) {
  if (depth == ColourDepth::kExact) return kExactColours[pc_colour & 15];
  if (depth == ColourDepth::kEight) return TerminalOrder(pc_colour & 7);
  return TerminalOrder(pc_colour & 15);
}

int ColourPairCount(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::kNone:
      return 0;
    case ColourDepth::kEight:
      return 64;
    default:
      return 128;
  }
}

CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = Foreground(attribute);
  const int background = Background(attribute);
  CellStyle style;
  style.blink = Blinking(attribute);
  switch (depth) {
    case ColourDepth::kNone:
      style.bold = foreground >= 8;
      // Brightness is left out: 0 on 7 is reversed, 15 on 1 is only bold.
      style.reverse = background > (foreground & 7);
      break;
    case ColourDepth::kEight:
      style.bold = foreground >= 8;
      style.pair = (foreground & 7) * 8 + background;
      break;
    default:
      // 14 on 1 is pair 113.
      style.pair = foreground * 8 + background;
      break;
  }
  return style;
}

}  // namespace volandra
