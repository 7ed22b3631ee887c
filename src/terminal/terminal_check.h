#pragma once
// What the program needs before anything opens a file: a terminal on standard input and output.
// Without the check a closed input would be taken over by the program's own pipes, and a pipe
// would fill with escape codes. Whether the terminal's type can address the cursor is asked when
// the terminal is set up, from the terminfo entry read then.

#include <string>

namespace volandra {

// Empty when the standard streams will do; else one line that says what is needed.
std::string TerminalProblem();

}  // namespace volandra
