#pragma once
// The terminfo strings and flags the cell painter builds its output from, read once from the
// terminal description in use.

#include <string>

namespace volandra {

struct TerminalCapabilities {
  // Cursor moves (parameterised ones still unexpanded).
  std::string cup, hpa, vpa, cuf, cub, cuu, cud, cub1, cr, home;
  // Erases and repeats.
  std::string clear, el, ech, rep;
  // Attributes and colours.
  std::string sgr0, bold, blink, rev, setaf, setab;
  bool back_colour_erase = false;  // bce: erases fill with the current background
  bool auto_margin = false;        // am: writing the last column wraps
  bool wrap_glitch = false;        // xenl: the wrap waits for the next character
};

// From the terminal description set up last (newterm or setupterm), without delay padding.
TerminalCapabilities ReadCapabilities();

// One string of that description, without delay padding ("$<5>", which only tputs understands
// and a terminal would show as text); empty when the terminal has none. Every string the program
// sends itself comes from here.
std::string TerminfoString(const char* name);

}  // namespace volandra
