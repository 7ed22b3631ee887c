/*
 * Loads a terminal type's terminfo entry, reads its capabilities and colours while it is current,
 * then frees it; on failure `found` stays false.
 */
#include "support/terminfo_entry.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace volandra {

TerminfoEntry ReadTerminfo(const std::string& term) {
  TerminfoEntry entry;
  int error = 0;
  if (setupterm(term.c_str(), STDOUT_FILENO, &error) != OK) return entry;
  entry.found = true;
  entry.capabilities = ReadCapabilities();
  entry.colours = tigetnum("colors");
  del_curterm(cur_term);
  return entry;
}

}  // namespace volandra
