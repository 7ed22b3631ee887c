/*
 * Queries the current terminfo description through curses and copies each answer into a string or
 * bool the caller owns. Strings lose their delay markers on the way, and absent or mistyped
 * capabilities come out empty or false.
 */
#include "terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

namespace volandra {
namespace {

// Padding ("$<5>") paces slow serial lines; terminal emulators need none.
std::string WithoutPadding(std::string text) {
  // Each pass cuts one marker, so "ab$<5>c" becomes "abc". An unclosed "$<" must end the loop,
  // since the search would find it again forever.
  for (std::size_t at; (at = text.find("$<")) != std::string::npos;) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    text.erase(at, end - at + 1);
  }
  return text;
}

bool Flag(const char* name) {
  // tigetflag gives -1 for a name that is no boolean capability, which a plain conversion to bool
  // would make true.
  return tigetflag(name) > 0;
}

}  // namespace

std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  // Null means absent and -1 means not a string capability; neither can be read as text.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

TerminalCapabilities ReadCapabilities() {
  TerminalCapabilities caps;
  caps.cup = TerminfoString("cup");
  caps.hpa = TerminfoString("hpa");
  caps.vpa = TerminfoString("vpa");
  caps.cuf = TerminfoString("cuf");
  caps.cub = TerminfoString("cub");
  caps.cuu = TerminfoString("cuu");
  caps.cud = TerminfoString("cud");
  caps.cub1 = TerminfoString("cub1");
  caps.cr = TerminfoString("cr");
  caps.home = TerminfoString("home");
  caps.clear = TerminfoString("clear");
  caps.el = TerminfoString("el");
  caps.ech = TerminfoString("ech");
  caps.rep = TerminfoString("rep");
  caps.sgr0 = TerminfoString("sgr0");
  caps.bold = TerminfoString("bold");
  caps.blink = TerminfoString("blink");
  caps.rev = TerminfoString("rev");
  caps.setaf = TerminfoString("setaf");
  caps.setab = TerminfoString("setab");
  caps.back_colour_erase = Flag("bce");
  caps.auto_margin = Flag("am");
  caps.wrap_glitch = Flag("xenl");
  return caps;
}

}  // namespace volandra
