#pragma once
// How a cell's attribute byte looks on a terminal of a given colour class: the terminal's colour
// numbers for foreground and background, bold, blink, reverse. Pure, so the mapping is tested apart
// from any terminal.

#include <cstdint>
#include <string_view>

namespace volandra {

enum class ColourDepth {
  kNone,             // no colour: bright as bold, dark on light as reverse
  kEight,            // 8 colours: bright foregrounds as bold, and a distinct colour where the
                     // dark half of a bright foreground is the background
  kEightBoldBright,  // 8 colours on a terminal that draws bold in the bright colours
  kSixteen,          // 16 colours: the terminal's own palette
  kExact,            // 256 colours: the PC's own colours, from the 6 x 6 x 6 cube and the grey ramp
  kDirect,           // direct colour: the PC's own colours as red, green and blue
};

// From terminfo's number of colours and the terminal type (which tells a bold-as-bright console).
ColourDepth ChooseColourDepth(int colours, std::string_view term);

struct CellStyle {
  int foreground = -1;  // the terminal's colour numbers; -1 is its default colour
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};
CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth);

}  // namespace volandra
