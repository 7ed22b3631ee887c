#pragma once
// A print server that takes connections and never answers, that answers one byte every 0.1 s of
// a reply that never ends, or that answers like a scheduler with one idle queue until a job's
// document comes, and then takes the document and never answers or closes the connection during
// it: a Unix socket in a folder of its own, to be named by CUPS_SERVER.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace volandra {

class SilentServer {
 public:
  enum class Answer { kNever, kTrickle, kNotToTheDocument, kClosesDuringTheDocument };
  explicit SilentServer(Answer answer = Answer::kNever);
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool Listening() const { return fd_ >= 0; }
  const std::filesystem::path& Socket() const { return socket_; }

  // The name of the queue the scheduler kinds report (it holds an escape sequence, as a hostile
  // server's might).
  static const std::string kQueueName;

 private:
  void Trickle();
  void Schedule(Answer answer);
  // Answers the client's requests until it goes, or the server is to stop.
  void Serve(int client, Answer answer);

  std::filesystem::path folder_;
  std::filesystem::path socket_;
  int fd_ = -1;
  int stop_[2] = {-1, -1};  // a pipe: readable once the server is to stop
  std::thread server_;
};

}  // namespace volandra
