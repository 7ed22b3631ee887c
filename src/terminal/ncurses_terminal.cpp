#include "terminal/ncurses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>

#include "machine/braille.h"
#include "machine/cp437.h"
#include "machine/input_gone.h"
#include "terminal/terminal_capabilities.h"

namespace volandra {
namespace {

using Clock = std::chrono::steady_clock;

// A lone ESC is told from the start of a key's escape sequence by the pause after it.
constexpr auto kEscapeWait = std::chrono::milliseconds(50);

int CeilMilliseconds(Clock::duration d) {
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(d).count();
  return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, 1 << 30));
}

}  // namespace

NcursesTerminal::NcursesTerminal(std::optional<bool> monochrome)
    : input_fd_(fileno(stdin)), output_fd_(fileno(stdout)) {
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  termios shell{};
  const bool tty = tcgetattr(output_fd_, &shell) == 0;

  const char* type = std::getenv("TERM");
  const std::string type_name = type == nullptr ? "" : type;
  curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    throw std::runtime_error("cannot use the terminal type \"" + type_name +
                             "\"; it needs one such as xterm");
  }
  // Nothing has been sent yet: newterm only queues its output, but it has changed the modes.
  if (TerminfoString("cup").empty()) {
    delscreen(curses_);
    if (tty) tcsetattr(output_fd_, TCSANOW, &shell);
    throw std::runtime_error("the terminal type \"" + type_name +
                             "\" cannot move the cursor; it needs one that can, such as xterm");
  }
  cbreak();  // Ctrl+C and Ctrl+Z stay signals
  noecho();
  nonl();         // Enter gives 13, Ctrl+J gives 10
  typeahead(-1);  // a drawing is never cut short by typing
  curs_set(1);    // also sends what newterm has queued (the alternate screen)
  if (tty) {
    termios program{};
    tcgetattr(output_fd_, &program);
    // No flow control (Ctrl+S, Ctrl+Q) and no literal-next (Ctrl+V): those keys reach the
    // program; all eight bits of typed characters arrive.
    program.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ISTRIP | INLCR | IGNCR | ICRNL);
    program.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
    program.c_cflag = (program.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
    tcsetattr(output_fd_, TCSANOW, &program);
    def_prog_mode();
    PrepareRestore(shell, program);
  }
  alternate_screen_ = !TerminfoString("rmcup").empty();

  const char* no_colour = std::getenv("NO_COLOR");
  const int colours = tigetnum("colors");
  monochrome_ = monochrome.value_or((no_colour != nullptr && *no_colour != '\0') || !has_colors() ||
                                    colours < 8);
  // A monochrome display shows attributes only, whatever the program asks for later.
  const ColourDepth depth =
      monochrome_ ? ColourDepth::kNone : ChooseColourDepth(colours, type_name);
  painter_.emplace(ReadCapabilities(), depth, SetUpGlyphs(), COLS, LINES, BrailleGlyphs());
  too_small_ = LINES < kScreenRows || COLS < kScreenColumns;
}

NcursesTerminal::~NcursesTerminal() {
  // endwin moves from where curses last put the cursor, the top left: it is put there first.
  if (const std::string home = TerminfoString("cup"); !home.empty()) {
    Send(tiparm(home.c_str(), 0, 0));
  }
  endwin();
  if (alternate_screen_ && presented_) PrintLastScreen();
  delscreen(curses_);
}

std::array<std::string, 256> NcursesTerminal::SetUpGlyphs() {
  std::array<std::string, 256> glyphs;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    std::string glyph(1, Cp437LookAlike(byte));
    if (utf8_ && code != 255) {  // 255, the no-break space, is drawn as a plain blank
      // A glyph the terminal's locale thinks wider or narrower would shift the row.
      if (wcwidth(static_cast<wchar_t>(Cp437Glyph(byte))) == 1) {
        glyph = Cp437ToUtf8(std::string(1, static_cast<char>(byte)));
      }
    }
    glyphs[static_cast<std::size_t>(code)] = glyph;
  }
  if (!utf8_) {
    std::array<char32_t, 128> high{};
    for (int byte = 128; byte < 256; ++byte) {
      const wint_t c = btowc(byte);
      high[static_cast<std::size_t>(byte - 128)] = c == WEOF ? 0 : static_cast<char32_t>(c);
    }
    decoder_ = KeyDecoder(high);
  }
  return glyphs;
}

std::array<std::string, 256> NcursesTerminal::BrailleGlyphs() const {
  // A locale that thinks braille wider than a column would shift the row: look-alikes then.
  const bool unicode = utf8_ && wcwidth(static_cast<wchar_t>(kBrailleBase + 0xFF)) == 1;
  std::array<std::string, 256> glyphs;
  for (std::size_t dots = 0; dots < 256; ++dots) {
    const auto pattern = static_cast<std::uint8_t>(dots);
    glyphs[dots] = unicode ? BrailleUtf8(pattern) : std::string(1, BrailleLookAlike(pattern));
  }
  return glyphs;
}

void NcursesTerminal::PrepareRestore(const termios& shell, const termios& program) {
  // Below the PC's screen (terminals keep a cursor address past the last row on the last row),
  // plain colours, a visible cursor, the normal screen.
  std::string leave;
  if (const std::string cup = TerminfoString("cup"); !cup.empty()) {
    leave += tiparm(cup.c_str(), kScreenRows, 0);
  }
  leave += TerminfoString("sgr0") + TerminfoString("op") + TerminfoString("cnorm") + TerminfoString("rmcup");
  signals_.SetRestore(output_fd_, shell, program, leave, TerminfoString("smcup"));
}

void NcursesTerminal::Present(const Screen& screen, Presenting) {
  shown_ = screen;
  presented_ = true;
  Draw();
}

void NcursesTerminal::Draw() {
  if (too_small_) {
    DrawSizeMessage();
    return;
  }
  Send(painter_->Paint(shown_));
}

void NcursesTerminal::DrawSizeMessage() {
  char now[64];
  std::snprintf(now, sizeof now, "(it is %d x %d now)", COLS, LINES);
  // The size cannot be set from here (xterm refuses resize requests by default): say how.
  Send(painter_->Message({"Please make the terminal at least 80 x 25.", now,
                          "Enlarge the window, or start the terminal at that size,",
                          "for example: xterm -geometry 80x25 -e volandra"}));
}

void NcursesTerminal::Send(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t n = write(output_fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd fd{output_fd_, POLLOUT, 0};
      poll(&fd, 1, -1);
    } else {
      return;  // the terminal has gone; the key wait will notice
    }
  }
}

std::string NcursesTerminal::ReadKey(int timeout_ms) {
  const auto start = Clock::now();
  bool polled = false;
  for (;;) {
    if (gone_) throw InputGone();
    TakeSignals();
    const auto now = Clock::now();
    const bool paused = decoder_.Unfinished() && now - last_input_ >= kEscapeWait;
    if (auto key = decoder_.NextKey(paused)) {
      if (too_small_) continue;  // keys typed at a screen that cannot be seen are dropped
      return *key;
    }
    const auto elapsed = now - start;
    if (timeout_ms >= 0 && polled && elapsed >= std::chrono::milliseconds(timeout_ms)) return {};
    int wait =
        timeout_ms < 0 ? -1 : CeilMilliseconds(std::chrono::milliseconds(timeout_ms) - elapsed);
    if (decoder_.Unfinished()) {
      const int escape = CeilMilliseconds(kEscapeWait - (now - last_input_));
      wait = wait < 0 ? escape : std::min(wait, escape);
    }
    WaitForInput(wait);
    polled = true;
  }
}

void NcursesTerminal::WaitForInput(int timeout_ms) {
  pollfd fds[2] = {{input_fd_, POLLIN, 0}, {signals_.WakeFd(), POLLIN, 0}};
  signals_.SetWaiting(true);
  const int ready = poll(fds, 2, timeout_ms);
  signals_.SetWaiting(false);
  if (ready < 0) {
    if (errno == EINTR) return;
    InputEnded();
  }
  if (fds[0].revents == 0) return;
  char bytes[256];
  const ssize_t n = read(input_fd_, bytes, sizeof bytes);
  if (n > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)));
    last_input_ = Clock::now();
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  InputEnded();  // end of file, hang-up or a read error
}

void NcursesTerminal::InputEnded() {
  gone_ = true;
  signals_.SetUnwinding();
  throw InputGone();
}

void NcursesTerminal::TakeSignals() {
  const TerminalSignals::Events events = signals_.Take();
  if (events.ending_signal != 0) {
    ending_signal_ = events.ending_signal;
    InputEnded();
  }
  if (events.resumed) painter_->Forget(COLS, LINES);
  if (events.resized || events.resumed) FollowSize();
}

void NcursesTerminal::FollowSize() {
  winsize size{};
  if (ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
    painter_->Forget(COLS, LINES);
  }
  too_small_ = LINES < kScreenRows || COLS < kScreenColumns;
  if (presented_ || too_small_) Draw();
}

void NcursesTerminal::PrintLastScreen() const {
  int last_row = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (shown_.RowCodes(row).find_first_not_of(std::string_view(" \0\xFF", 3)) !=
        std::string::npos) {
      last_row = row;
    }
  }
  for (int row = 1; row <= last_row; ++row) {
    std::string codes = shown_.RowCodes(row);
    std::replace(codes.begin(), codes.end(), '\0', ' ');
    std::replace(codes.begin(), codes.end(), '\xFF', ' ');
    codes.erase(codes.find_last_not_of(' ') + 1);
    std::string line;
    if (utf8_) {
      line = Cp437ToUtf8(codes);
    } else {
      for (char c : codes) line += Cp437LookAlike(static_cast<std::uint8_t>(c));
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  std::fflush(stdout);
}

}  // namespace volandra
