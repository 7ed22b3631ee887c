#include "machine/first_wait_terminal.h"

namespace volandra {

void FirstWaitTerminal::Present(const Screen& screen, Presenting presenting) {
  terminal_.Present(screen, presenting);
  presented_ = true;
}

std::string FirstWaitTerminal::ReadKey(int timeout_ms) {
  // A poll (no wait) is no pause of the program: the work would hold up what it draws next.
  if (work_ && presented_ && timeout_ms != 0) std::exchange(work_, nullptr)();
  return terminal_.ReadKey(timeout_ms);
}

}  // namespace volandra
