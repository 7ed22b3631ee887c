#include "support/silent_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace volandra {
namespace {

constexpr std::uint16_t kGetPrinterAttributes = 0x000B;
constexpr std::uint16_t kCreateJob = 0x0005;
constexpr std::uint16_t kSendDocument = 0x0006;
constexpr std::uint16_t kCupsGetDefault = 0x4001;

void PutNumber(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutAttribute(std::string& out, int tag, std::string_view name, std::string_view value) {
  out += static_cast<char>(tag);
  PutNumber(out, static_cast<std::uint32_t>(name.size()), 2);
  out += name;
  PutNumber(out, static_cast<std::uint32_t>(value.size()), 2);
  out += value;
}

std::string Number(std::uint32_t value, int bytes) {
  std::string out;
  PutNumber(out, value, bytes);
  return out;
}

// An IPP response of successful-ok to the request `request_id`, with `group` (tag and
// attributes) after the operation attributes.
std::string IppAnswer(std::string_view request_id, int group_tag, std::string_view group) {
  std::string ipp = std::string("\x01\x01\x00\x00", 4) + std::string(request_id);
  ipp += '\x01';
  PutAttribute(ipp, 0x47, "attributes-charset", "utf-8");
  PutAttribute(ipp, 0x48, "attributes-natural-language", "en");
  ipp += static_cast<char>(group_tag);
  ipp += group;
  ipp += '\x03';
  return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
         std::to_string(ipp.size()) + "\r\n\r\n" + ipp;
}

// Reads from the client until `wanted` more bytes are in `bytes`; false at its end or the stop.
bool ReadMore(int client, int stop, std::string& bytes, std::size_t wanted) {
  while (bytes.size() < wanted) {
    pollfd waits[2] = {{stop, POLLIN, 0}, {client, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) continue;
    if (waits[0].revents != 0) return false;
    char buffer[4096];
    const ssize_t got = read(client, buffer, sizeof buffer);
    if (got <= 0) return false;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

bool Has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

const std::string SilentServer::kQueueName = "q\x1b]0;owned\a";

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
  if (fd_ >= 0 && answer != Answer::kNever && pipe2(stop_, O_CLOEXEC) == 0) {
    server_ = answer == Answer::kTrickle ? std::thread([this] { Trickle(); })
                                         : std::thread([this, answer] { Schedule(answer); });
  }
}

SilentServer::~SilentServer() {
  if (server_.joinable()) {
    close(stop_[1]);
    server_.join();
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

// One client at a time, one request after another, as libcups sends them.
void SilentServer::Schedule(Answer answer) {
  for (;;) {
    pollfd waits[2] = {{stop_[0], POLLIN, 0}, {fd_, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) continue;
    if (waits[0].revents != 0) return;
    const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Serve(client, answer);
    close(client);
  }
}

void SilentServer::Serve(int client, Answer answer) {
  std::string bytes;
  for (;;) {
    std::size_t head_end;
    while ((head_end = bytes.find("\r\n\r\n")) == std::string::npos) {
      if (!ReadMore(client, stop_[0], bytes, bytes.size() + 1)) return;
    }
    const std::string head = bytes.substr(0, head_end + 4);
    bytes.erase(0, head_end + 4);
    if (Has(head, "100-continue")) {
      const std::string go_on = "HTTP/1.1 100 Continue\r\n\r\n";
      if (write(client, go_on.data(), go_on.size()) < 0) return;
    }
    // The IPP request's version, operation and request id come first in the body (in the first
    // chunk of a chunked one).
    std::size_t ipp_at = 0;
    if (Has(head, "chunked")) {
      if (!ReadMore(client, stop_[0], bytes, 2)) return;
      while (bytes.find("\r\n") == std::string::npos) {
        if (!ReadMore(client, stop_[0], bytes, bytes.size() + 1)) return;
      }
      ipp_at = bytes.find("\r\n") + 2;
    }
    if (!ReadMore(client, stop_[0], bytes, ipp_at + 8)) return;
    const auto operation = static_cast<std::uint16_t>(
        static_cast<unsigned char>(bytes[ipp_at + 2]) << 8 |
        static_cast<unsigned char>(bytes[ipp_at + 3]));
    const std::string request_id = bytes.substr(ipp_at + 4, 4);
    if (operation == kSendDocument) {
      if (answer == Answer::kClosesDuringTheDocument) return;
      // The whole document, then silence until the client gives up.
      while (ReadMore(client, stop_[0], bytes, bytes.size() + 1)) {
      }
      return;
    }
    // The other requests are sent whole, with their length.
    const std::size_t length_at = head.find("Content-Length: ");
    if (length_at == std::string::npos) return;
    const std::size_t length = std::stoul(head.substr(length_at + 16));
    if (!ReadMore(client, stop_[0], bytes, length)) return;
    bytes.erase(0, length);
    std::string group;
    int group_tag = 0x04;
    if (operation == kGetPrinterAttributes || operation == kCupsGetDefault) {
      PutAttribute(group, 0x42, "printer-name", kQueueName);
      PutAttribute(group, 0x23, "printer-state", Number(3, 4));
      PutAttribute(group, 0x44, "printer-state-reasons", "none");
      PutAttribute(group, 0x22, "printer-is-accepting-jobs", std::string(1, '\x01'));
    } else if (operation == kCreateJob) {
      group_tag = 0x02;
      PutAttribute(group, 0x21, "job-id", Number(7, 4));
    }
    const std::string reply = IppAnswer(request_id, group_tag, group);
    if (write(client, reply.data(), reply.size()) < 0) return;
  }
}

}  // namespace volandra
