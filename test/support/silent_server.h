#pragma once
// A print server that takes connections and never answers: a Unix socket in a folder of its own,
// to be named by CUPS_SERVER.

#include <filesystem>

namespace volandra {

class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool Listening() const { return fd_ >= 0; }
  const std::filesystem::path& Socket() const { return socket_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path socket_;
  int fd_ = -1;
};

}  // namespace volandra
