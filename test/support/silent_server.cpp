#include "support/silent_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace volandra {

SilentServer::SilentServer(Answer answer) {
  char pattern[] = "/tmp/volandra-silent-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return;
  folder_ = pattern;
  socket_ = folder_ / "cups.sock";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The kernel completes each connection into the backlog; a silent server never reads from it.
  if (fd_ >= 0 && (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                   listen(fd_, 64) != 0)) {
    close(fd_);
    fd_ = -1;
  }
  if (fd_ >= 0 && answer == Answer::kTrickle && pipe2(stop_, O_CLOEXEC) == 0) {
    trickler_ = std::thread([this] { Trickle(); });
  }
}

SilentServer::~SilentServer() {
  if (trickler_.joinable()) {
    close(stop_[1]);
    trickler_.join();
    close(stop_[0]);
  }
  if (fd_ >= 0) close(fd_);
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

// The status line, then a header line that never ends, a byte to each client every 0.1 s: never
// a pause long enough for a client's time-out.
void SilentServer::Trickle() {
  static const std::string kStart = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nX-Slow: ";
  std::vector<std::pair<int, std::size_t>> clients;  // descriptor, bytes sent
  for (;;) {
    pollfd waits[2] = {{stop_[0], POLLIN, 0}, {fd_, POLLIN, 0}};
    if (poll(waits, 2, 100) < 0) continue;
    if (waits[0].revents != 0) break;
    if (waits[1].revents & POLLIN) {
      const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (client >= 0) clients.emplace_back(client, 0);
    }
    for (auto& [client, sent] : clients) {
      const char byte = sent < kStart.size() ? kStart[sent] : 'x';
      if (send(client, &byte, 1, MSG_NOSIGNAL) == 1) ++sent;
    }
  }
  for (const auto& [client, sent] : clients) close(client);
}

}  // namespace volandra
