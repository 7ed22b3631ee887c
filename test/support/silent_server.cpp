#include "support/silent_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace volandra {

SilentServer::SilentServer() {
  char pattern[] = "/tmp/volandra-silent-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return;
  folder_ = pattern;
  socket_ = folder_ / "cups.sock";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The kernel completes each connection into the backlog; nobody ever reads from it.
  if (fd_ >= 0 && (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                   listen(fd_, 64) != 0)) {
    close(fd_);
    fd_ = -1;
  }
}

SilentServer::~SilentServer() {
  if (fd_ >= 0) close(fd_);
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

}  // namespace volandra
