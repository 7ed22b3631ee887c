#include "terminal/terminal_style.h"

#include <array>

#include "machine/screen.h"

namespace volandra {
namespace {

// The nearest 256-colour palette entries to the PC's colours (AA and 55 become AF and 5F).
constexpr std::array<int, 16> kExactColours = {16,  19, 34, 37, 124, 127, 130, 248,
                                               240, 63, 83, 87, 203, 207, 227, 231};

// The PC's colours as 0xRRGGBB. Black is one step above 0, because direct-colour terminals read
// values below 8 as their own palette's first eight colours.
constexpr std::array<int, 16> kDirectColours = {
    0x000001, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// On 8 colours, a bright foreground over the background of its own dark half would vanish where
// bold is not drawn bright; these PC colours are the nearest that differ from that background.
constexpr std::array<int, 8> kDistinctFromDarkHalf = {7, 3, 3, 7, 6, 7, 7, 3};

// The PC counts blue, green, red from bit 0; terminals count red, green, blue.
int TerminalOrder(int pc_colour) {
  return (pc_colour & 0x0A) | ((pc_colour & 1) << 2) | ((pc_colour & 4) >> 2);
}

}  // namespace

ColourDepth ChooseColourDepth(int colours, std::string_view term) {
  if (colours >= 0x1000000) return ColourDepth::kDirect;
  if (colours >= 256) return ColourDepth::kExact;
  if (colours >= 16) return ColourDepth::kSixteen;
  if (colours >= 8) {
    // The Linux console draws bold text in the bright colours; terminal emulators mostly do not.
    return term.starts_with("linux") ? ColourDepth::kEightBoldBright : ColourDepth::kEight;
  }
  return ColourDepth::kNone;
}

CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = Foreground(attribute);
  const int background = Background(attribute);
  CellStyle style;
  style.blink = Blinking(attribute);
  switch (depth) {
    case ColourDepth::kNone:
      style.bold = foreground >= 8;
      style.reverse = background > (foreground & 7);
      break;
    case ColourDepth::kEight:
    case ColourDepth::kEightBoldBright: {
      style.bold = foreground >= 8;
      int shown = foreground & 7;
      if (depth == ColourDepth::kEight && foreground >= 8 && shown == background) {
        shown = kDistinctFromDarkHalf[static_cast<std::size_t>(shown)];
      }
      style.foreground = TerminalOrder(shown);
      style.background = TerminalOrder(background);
      break;
    }
    case ColourDepth::kSixteen:
      style.foreground = TerminalOrder(foreground);
      style.background = TerminalOrder(background);
      break;
    case ColourDepth::kExact:
      style.foreground = kExactColours[static_cast<std::size_t>(foreground)];
      style.background = kExactColours[static_cast<std::size_t>(background)];
      break;
    case ColourDepth::kDirect:
      style.foreground = kDirectColours[static_cast<std::size_t>(foreground)];
      style.background = kDirectColours[static_cast<std::size_t>(background)];
      break;
  }
  return style;
}

}  // namespace volandra
