/*
 * Tests standard input, standard output and then the terminfo entry, returning the first problem
 * found.
 */
#include "host/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace volandra {

std::string TerminalProblem() {
  if (!isatty(STDIN_FILENO)) return "needs a terminal as its standard input";
  if (!isatty(STDOUT_FILENO)) return "needs a terminal as its standard output";
  const char* type = std::getenv("TERM");
  const std::string name = type == nullptr ? "" : type;
  int error = 0;
  // With an error pointer given, setupterm returns its failure instead of printing a message and
  // exiting.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return "cannot use the terminal type \"" + name + "\"; it needs one such as xterm";
  }
  // tigetstr gives null for an absent capability and -1 for a name that is no string capability.
  const char* cup = tigetstr("cup");
  const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!addressable) {
    return "the terminal type \"" + name +
           "\" cannot move the cursor; it needs one that can, such as xterm";
  }
  return {};
}

}  // namespace volandra
