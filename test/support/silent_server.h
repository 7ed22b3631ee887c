#pragma once
// A print server that takes connections and never answers, or that answers one byte every 0.1 s
// of a reply that never ends: a Unix socket in a folder of its own, to be named by CUPS_SERVER.

#include <atomic>
#include <filesystem>
#include <thread>

namespace volandra {

class SilentServer {
 public:
  enum class Answer { kNever, kTrickle };
  explicit SilentServer(Answer answer = Answer::kNever);
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool Listening() const { return fd_ >= 0; }
  const std::filesystem::path& Socket() const { return socket_; }

 private:
  void Trickle();

  std::filesystem::path folder_;
  std::filesystem::path socket_;
  int fd_ = -1;
  int stop_[2] = {-1, -1};  // a pipe: readable once the server is to stop
  std::thread trickler_;
};

}  // namespace volandra
