#include "host/plain_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>

#include "host/bounded_file.h"
#include "host/plain_keys.h"
#include "machine/cp437.h"
#include "machine/input_gone.h"
#include "machine/screen_text.h"

namespace volandra {
namespace {

bool IsOpen(int fd) {
  return fcntl(fd, F_GETFD) != -1;
}

// The Unicode character of each byte 128 to 255 in the locale's single-byte encoding.
std::array<char32_t, 128> LocaleHighBytes() {
  std::array<char32_t, 128> high{};
  for (int byte = 128; byte < 256; ++byte) {
    const wint_t c = btowc(byte);
    high[static_cast<std::size_t>(byte - 128)] = c == WEOF ? 0 : static_cast<char32_t>(c);
  }
  return high;
}

std::string AsciiLookAlikes(std::string_view text) {
  std::string ascii;
  for (const char c : text) ascii += Cp437LookAlike(static_cast<std::uint8_t>(c));
  return ascii;
}

}  // namespace

PlainTerminal::PlainTerminal(std::optional<bool> monochrome)
    : monochrome_(monochrome.value_or(true)) {
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (!utf8_) decoder_ = KeyDecoder(LocaleHighBytes());
}

std::string PlainTerminal::StreamsProblem() {
  if (!IsOpen(STDIN_FILENO)) return "--plain needs an open standard input";
  if (!IsOpen(STDOUT_FILENO)) return "--plain needs an open standard output";
  return {};
}

void PlainTerminal::Present(const Screen& screen, Presenting presenting) {
  presenting_ = presenting;
  // The rest of a typed line is still being taken: its echo is written once the line is.
  if (!keys_.empty()) {
    echoed_ = screen;
    return;
  }
  Speak(screen, presenting);
}

void PlainTerminal::Speak(const Screen& screen, Presenting presenting) {
  std::string text;
  for (const std::string& line : ScreenText(spoken_, screen, presenting)) {
    text += (utf8_ ? Cp437ToUtf8(line) : AsciiLookAlikes(line)) + "\n";
  }
  spoken_ = screen;
  Write(text);
}

std::string PlainTerminal::ReadKey(int timeout_ms) {
  if (!output_failure_.empty()) InputEnded();
  while (keys_.empty() && timeout_ms < 0) {
    const std::optional<std::string> line = ReadLine();
    if (!line) InputEnded();
    for (std::string& key : KeysOfLine(*line, presenting_ == Presenting::kLineEntry, decoder_)) {
      keys_.push_back(std::move(key));
    }
  }
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  // The line typed, as the screen shows it before its last key (Enter) is acted on.
  if (keys_.empty() && echoed_) {
    Speak(*echoed_, Presenting::kLineEntry);
    echoed_.reset();
  }
  return key;
}

std::optional<std::string> PlainTerminal::ReadLine() {
  for (;;) {
    if (const std::size_t end = input_.find('\n'); end != std::string::npos) {
      std::string line = input_.substr(0, end);
      input_.erase(0, end + 1);
      return line;
    }
    if (input_ended_) {
      // A last line without its line end is a line too.
      if (input_.empty()) return std::nullopt;
      return std::move(input_);
    }
    WaitForInput();
  }
}

void PlainTerminal::WaitForInput() {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.WakeFd(), POLLIN, 0}};
  signals_.SetWaiting(true);
  const int ready = poll(fds, 2, -1);
  signals_.SetWaiting(false);
  if (const int signal = signals_.Take().ending_signal; signal != 0) {
    ending_signal_ = signal;
    InputEnded();
  }
  if (ready < 0) {
    if (errno == EINTR) return;
    input_ended_ = true;
    return;
  }
  if (fds[0].revents == 0) return;
  char bytes[4096];
  const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
  if (n > 0) {
    input_.append(bytes, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    input_ended_ = true;  // end of file, or a read error
  }
}

void PlainTerminal::InputEnded() {
  signals_.SetUnwinding();
  throw InputGone();
}

void PlainTerminal::Write(const std::string& text) {
  if (!output_failure_.empty()) return;
  // A reader may take its time, as at a pager.
  const Outcome<> written =
      WriteAllWithin(STDOUT_FILENO, text, "the standard output", "the screen text", kNoDeadline);
  if (!written) output_failure_ = written.words();
}

}  // namespace volandra
