#pragma once
// The one exception of the program: its input has ended (terminal closed, test script used up).
// It unwinds to main, which restores the terminal and exits.

#include <stdexcept>

namespace volandra {

class InputGone : public std::runtime_error {
 public:
  InputGone() : std::runtime_error("input has ended") {}
};

}  // namespace volandra
