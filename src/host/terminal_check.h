#pragma once
// What the program needs of the terminal, checked before anything takes it over: a terminal on
// standard input and output whose type can address the cursor. Without the check a closed input
// would be taken over by the program's own pipes, a dumb terminal would stay blank and a pipe
// would fill with escape codes.

#include <string>

namespace volandra {

// Empty when the terminal will do; else one line that says what is needed.
std::string TerminalProblem();

}  // namespace volandra
