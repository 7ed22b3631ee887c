// Preloaded into the program by the exam file tests, so that a signal meets a write under way
// without a race: the fsync of the temporary file of the exam file named by VOLANDRA_HOLD_AT
// writes a byte to the FIFO VOLANDRA_HOLD_DIR/reached, then waits for a byte on the FIFO
// VOLANDRA_HOLD_DIR/release before it goes on (support/held_fsync.h is the test's side). An
// ending signal ends the process in the wait.

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsHeld(int fd) {
  const char* name = std::getenv("VOLANDRA_HOLD_AT");
  if (name == nullptr || std::getenv("VOLANDRA_HOLD_DIR") == nullptr) return false;
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t size = readlink(link.c_str(), path, sizeof path - 1);
  if (size <= 0) return false;
  path[size] = '\0';
  const char* base = std::strrchr(path, '/');
  const std::string prefix = std::string("/.") + name + ".";
  return base != nullptr && std::strncmp(base, prefix.c_str(), prefix.size()) == 0;
}

void Hold() {
  const std::string folder = std::getenv("VOLANDRA_HOLD_DIR");
  // Open before the test learns of the hold, so that its byte always finds a reader.
  const int release = open((folder + "/release").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const int reached = open((folder + "/reached").c_str(), O_WRONLY | O_CLOEXEC);
  if (reached >= 0) {
    const char byte = 'r';
    (void)!write(reached, &byte, 1);
    close(reached);
  }
  if (release < 0) return;
  pollfd wait{release, POLLIN, 0};
  while (poll(&wait, 1, -1) != 1) {
  }
  close(release);
}

}  // namespace

extern "C" int fsync(int fd) {
  using Fsync = int (*)(int);
  static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  if (IsHeld(fd)) Hold();
  return real(fd);
}
