/*
 * Asks terminfo for one capability after another by its short name and gathers the answers in a
 * plain struct. The lookups read curses' current terminal, so one must be set up first.
 */
#include "terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

namespace volandra {
namespace {

// Padding ("$<5>") paces slow serial lines; terminal emulators need none.
std::string WithoutPadding(std::string text) {
  for (std::size_t at; (at = text.find("$<")) != std::string::npos;) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    // The search starts again from the front after each cut: "a$<5>b$<2>" becomes "ab".
    text.erase(at, end - at + 1);
  }
  return text;
}

std::string String(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for an absent capability and -1 for a name that is no string capability;
  // both become an empty string.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

bool Flag(const char* name) {
  // tigetflag answers -1 for a name that is no flag, which a plain conversion to bool would take
  // for true.
  return tigetflag(name) > 0;
}

}  // namespace

TerminalCapabilities ReadCapabilities() {
  TerminalCapabilities caps;
  caps.cup = String("cup");
  caps.hpa = String("hpa");
  caps.vpa = String("vpa");
  caps.cuf = String("cuf");
  caps.cub = String("cub");
  caps.cuu = String("cuu");
  caps.cud = String("cud");
  caps.cub1 = String("cub1");
  caps.cr = String("cr");
  caps.home = String("home");
  caps.clear = String("clear");
  caps.el = String("el");
  caps.ech = String("ech");
  caps.rep = String("rep");
  caps.sgr0 = String("sgr0");
  caps.bold = String("bold");
  caps.blink = String("blink");
  caps.rev = String("rev");
  caps.setaf = String("setaf");
  caps.setab = String("setab");
  caps.back_colour_erase = Flag("bce");
  caps.auto_margin = Flag("am");
  caps.wrap_glitch = Flag("xenl");
  return caps;
}

}  // namespace volandra
