/*
 * Tests standard input before standard output and reports only the first that is no terminal.
 */
#include "terminal/terminal_check.h"

#include <unistd.h>

namespace volandra {

std::string TerminalProblem() {
  if (!isatty(STDIN_FILENO)) return "needs a terminal as its standard input";
  if (!isatty(STDOUT_FILENO)) return "needs a terminal as its standard output";
  return {};
}

}  // namespace volandra
