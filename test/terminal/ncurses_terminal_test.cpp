// The real front end in a pseudo-terminal: terminal_demo runs in a private tmux server, whose
// pane is read back with its colours.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_contents.h"
#include "support/tmux_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The colours and attributes in force where `word` starts on its line of a `capture-pane -e`.
struct Sgr {
  bool bold = false;
  bool blink = false;
  std::string foreground;
  std::string background;
};
Sgr SgrAt(const std::string& capture, const std::string& word) {
  Sgr sgr;
  const auto at = capture.find(word);
  if (at == std::string::npos) {
    ADD_FAILURE() << word << " is not on the screen:\n" << capture;
    return sgr;
  }
  // tmux writes only the changes from cell to cell, so everything before the word counts.
  for (std::size_t i = capture.find("\x1B["); i < at; i = capture.find("\x1B[", i + 1)) {
    const auto end = capture.find('m', i);
    std::vector<std::string> parameters;
    std::istringstream in(capture.substr(i + 2, end - i - 2));
    for (std::string p; std::getline(in, p, ';');) parameters.push_back(p);
    if (parameters.empty()) parameters.push_back("0");
    for (std::size_t k = 0; k < parameters.size(); ++k) {
      const std::string& p = parameters[k];
      if (p == "0") {
        sgr = Sgr{};
      } else if (p == "1") {
        sgr.bold = true;
      } else if (p == "5") {
        sgr.blink = true;
      } else if ((p == "38" || p == "48") && k + 2 < parameters.size() &&
                 parameters[k + 1] == "5") {
        (p == "38" ? sgr.foreground : sgr.background) = p + ";5;" + parameters[k + 2];
        k += 2;
      } else if ((p == "38" || p == "48") && k + 4 < parameters.size() &&
                 parameters[k + 1] == "2") {
        (p == "38" ? sgr.foreground : sgr.background) =
            p + ";2;" + parameters[k + 2] + ";" + parameters[k + 3] + ";" + parameters[k + 4];
        k += 4;
      } else if (p.size() == 2 && (p[0] == '3' || p[0] == '9')) {
        sgr.foreground = p[1] == '9' ? "" : p;
      } else if (p.size() == 2 && p[0] == '4') {
        sgr.background = p[1] == '9' ? "" : p;
      }
    }
  }
  return sgr;
}

class TerminalInPty : public testing::Test {
 protected:
  void SetUp() override {
    if (ShellOutput("tmux -V 2>/dev/null").rfind("tmux", 0) != 0)
      GTEST_SKIP() << "tmux is not installed";
    char pattern[] = "/tmp/volandra-pty-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    tmux_ = "env -u TMUX LC_ALL=C.UTF-8 tmux -u -f /dev/null -L volandra-" +
            std::to_string(getpid()) + "-" + dir_.filename().string() + " ";
  }
  void TearDown() override {
    if (dir_.empty()) return;
    Tmux("kill-server 2>/dev/null");
    fs::remove_all(dir_);
  }

  std::string Tmux(const std::string& arguments) const { return ShellOutput(tmux_ + arguments); }

  // Starts a pane that runs `script` (sh) in the test's folder.
  void StartPane(const std::string& script, int columns = 100, int rows = 30) {
    std::ofstream(dir_ / "run.sh") << "cd " << dir_.string() << "\n" << script << "\n";
    Tmux("new-session -d -s t -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
         " 'sh " + (dir_ / "run.sh").string() + "'");
  }

  // The demo between two readings of the terminal's modes, then a pause for reading the pane.
  void StartDemo(const std::string& term = "xterm-256color", const std::string& locale = "C.UTF-8",
                 const std::string& prefix = "", const std::string& options = "") {
    // The pane's shell outlives a Ctrl+C or Ctrl+\ to report how the demo ended.
    StartPane("trap : INT QUIT\nstty -g > before\n" + prefix + "TERM=" + term + " LC_ALL=" + locale +
              " " + VOLANDRA_TERMINAL_DEMO + " --log log " + options +
              "\necho $? > status\nstty -g > after\nexec sleep 60");
    ASSERT_TRUE(WaitUntil([&] { return Log().find("ready") != std::string::npos; }))
        << "the demo did not start: " << Log() << Capture(false);
    std::istringstream(Log().substr(Log().find("pid ") + 4)) >> pid_;
  }

  std::string Log() const { return FileContents(dir_ / "log"); }
  std::string Capture(bool escapes) const {
    return Tmux(std::string("capture-pane -p ") + (escapes ? "-e " : "") + "-t t");
  }
  bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }
  bool ScreenHas(const std::string& text) const {
    return Capture(false).find(text) != std::string::npos;
  }

  // The exit status the pane's shell saw, once the demo has ended and the modes were read again.
  std::string Status() const {
    WaitUntil([&] { return !FileContents(dir_ / "after").empty(); });
    std::string status = FileContents(dir_ / "status");
    return status.substr(0, status.find('\n'));
  }
  void ExpectModesRestored() const {
    EXPECT_EQ(FileContents(dir_ / "after"), FileContents(dir_ / "before"));
    EXPECT_FALSE(FileContents(dir_ / "before").empty());
  }
  // Running and not yet a zombie (an orphan's zombie may wait long for its reaper here).
  bool Running() const {
    const std::string stat = FileContents("/proc/" + std::to_string(pid_) + "/stat");
    const auto state = stat.rfind(") ");
    return state != std::string::npos && stat[state + 2] != 'Z';
  }

  // Whether the demo was seen blocked in its key wait (where an ending signal unwinds it
  // gracefully); false where the kernel does not tell.
  bool WaitForKeyWait() const {
    return WaitUntil(
        [&] {
          return FileContents("/proc/" + std::to_string(pid_) + "/wchan").find("poll") !=
                 std::string::npos;
        },
        2s);
  }

  fs::path dir_;
  std::string tmux_;
  pid_t pid_ = 0;
};

TEST_F(TerminalInPty, GlyphsColoursAndBlinkArrive) {
  struct Case {
    std::string term, prefix, options;
    bool bright_bold;
    std::string bright_foreground, bright_background, blink_background;
    std::string yellow_foreground, yellow_background;  // yellow on brown
  };
  const Case cases[] = {
      // The PC's colours, from the palette and as red, green and blue.
      {"xterm-256color", "", "", false, "38;5;227", "48;5;19", "48;5;124", "38;5;227", "48;5;130"},
      {"xterm-direct", "", "", false, "38;2;255;255;85", "48;2;0;0;170", "48;2;170;0;0",
       "38;2;255;255;85", "48;2;170;85;0"},
      // 8 colours: yellow is bold brown, but not on brown, where bold may not be drawn bright.
      {"screen", "", "", true, "33", "44", "41", "37", "43"},
      {"linux", "", "", true, "33", "44", "41", "33", "43"},            // where it is drawn bright
      {"vt100", "", "", true, "", "", "", "", ""},                      // no colour
      {"xterm-256color", "", "--mono", true, "", "", "", "", ""},       // a monochrome display
      {"xterm-256color", "NO_COLOR=1 ", "", true, "", "", "", "", ""},  // colour not wanted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix + c.term + " " + c.options);
    TearDown();
    SetUp();
    StartDemo(c.term, "C.UTF-8", c.prefix, c.options);
    const std::vector<std::string> lines = Lines(Capture(false));
    ASSERT_GE(lines.size(), 24u);
    EXPECT_EQ(lines[0], "terminal demo");
    EXPECT_EQ(lines[1], "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂");
    EXPECT_EQ(lines[2], "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»");
    EXPECT_EQ(lines[3], "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀");
    EXPECT_EQ(lines[4], "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■");
    EXPECT_EQ(lines[23], "Press q to end.");
    EXPECT_EQ(Tmux("display -p -t t '#{cursor_y} #{cursor_x}'"), "23 15\n");

    const std::string coloured = Capture(true);
    const Sgr bright = SgrAt(coloured, "Bright");
    EXPECT_EQ(bright.bold, c.bright_bold);
    EXPECT_FALSE(bright.blink);
    EXPECT_EQ(bright.foreground, c.bright_foreground);
    EXPECT_EQ(bright.background, c.bright_background);
    const Sgr blink = SgrAt(coloured, "Blink");
    EXPECT_TRUE(blink.blink);
    EXPECT_EQ(blink.background, c.blink_background);
    const Sgr yellow = SgrAt(coloured, "Yellow");
    EXPECT_EQ(yellow.foreground, c.yellow_foreground);
    EXPECT_EQ(yellow.background, c.yellow_background);
  }
}

TEST_F(TerminalInPty, AsciiLookAlikesWithoutUtf8) {
  StartDemo("xterm-256color", "C");
  const std::vector<std::string> lines = Lines(Capture(false));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "oov****#o#oodd*><|!PS_|^v><L-^v^");
  EXPECT_EQ(lines[3],
            "###|++++++|+++++"
            "++++-++++++++=++"
            "+++++++++++#####");
}

TEST_F(TerminalInPty, KeysArriveAsPcKeys) {
  StartDemo();
  Tmux("send-keys -t t Up F1 F10 F12 Escape");
  ASSERT_TRUE(WaitUntil([&] { return LogHas("key 1b\n"); })) << Log();
  Tmux("send-keys -t t BSpace Enter C-j Tab NPage DC Home");
  Tmux("send-keys -t t -l é☺");
  ASSERT_TRUE(WaitUntil([&] { return LogHas("key 01\n"); })) << Log();
  std::string keys;
  for (const std::string& line : Lines(Log())) {
    if (line.rfind("key ", 0) == 0) keys += line.substr(4) + " ";
  }
  EXPECT_EQ(keys, "0048 003b 0044 0086 1b 08 0d 0a 09 0051 0053 0047 82 01 ");
  EXPECT_TRUE(ScreenHas("key 01"));  // each key was drawn
}

TEST_F(TerminalInPty, SigtermRestoresTheTerminal) {
  StartDemo();
  const bool in_key_wait = WaitForKeyWait();
  kill(pid_, SIGTERM);
  EXPECT_EQ(Status(), "143");
  ExpectModesRestored();
  if (in_key_wait) {
    EXPECT_TRUE(LogHas("gone signal 15")) << Log();
  }
}

TEST_F(TerminalInPty, SignalsOutsideTheKeyWaitRestoreTheTerminal) {
  struct Case {
    int signal;
    std::string status;  // empty: any failure (a sanitizer reports a crash its own way)
  };
  // The timer, limit and user signals end the process like SIGTERM; SIGQUIT as sent by kill.
  const Case cases[] = {{SIGTERM, "143"},   {SIGINT, "130"},  {SIGSEGV, ""},    {SIGABRT, ""},
                        {SIGQUIT, "131"},   {SIGUSR1, "138"}, {SIGUSR2, "140"}, {SIGALRM, "142"},
                        {SIGVTALRM, "154"}, {SIGPROF, "155"}, {SIGXCPU, "152"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    TearDown();
    SetUp();
    StartDemo("xterm-256color", "C.UTF-8", "", "--sleep-ms 60000");
    kill(pid_, c.signal);
    const std::string status = Status();
    if (c.status.empty()) {
      EXPECT_NE(status, "0");
      EXPECT_NE(status, "");
    } else {
      EXPECT_EQ(status, c.status);
    }
    ExpectModesRestored();
  }
}

TEST_F(TerminalInPty, TimerLimitAndUserSignalsInTheKeyWaitEndByThemselves) {
  for (const int signal : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU}) {
    SCOPED_TRACE(signal);
    TearDown();
    SetUp();
    StartDemo();
    const bool in_key_wait = WaitForKeyWait();
    kill(pid_, signal);
    EXPECT_EQ(Status(), std::to_string(128 + signal));
    ExpectModesRestored();
    EXPECT_EQ(Tmux("display -p -t t '#{alternate_on}'"), "0\n");
    if (in_key_wait) {
      EXPECT_TRUE(LogHas("gone signal " + std::to_string(signal))) << Log();
    }
  }
}

// The terminal's SIGQUIT comes with a code that a fault's also has; it must not pass for one.
TEST_F(TerminalInPty, CtrlBackslashEndsBySigquitWithTheTerminalRestored) {
  StartDemo();
  ASSERT_TRUE(WaitUntil([&] { return ScreenHas("Press q to end."); })) << Capture(false);
  Tmux("send-keys -t t -H 1c");
  EXPECT_EQ(Status(), "131");
  ExpectModesRestored();
  EXPECT_EQ(Tmux("display -p -t t '#{alternate_on}'"), "0\n");
}

TEST_F(TerminalInPty, TheMessageOfStdTerminateShowsAfterTheTerminalIsRestored) {
  StartDemo("xterm-256color", "C.UTF-8", "", "--throw");
  EXPECT_NE(Status(), "0");
  ExpectModesRestored();
  EXPECT_EQ(Tmux("display -p -t t '#{alternate_on}'"), "0\n");
  EXPECT_TRUE(WaitUntil([&] { return ScreenHas("the demo gives up"); })) << Capture(false);
}

TEST_F(TerminalInPty, AFaultRestoresTheTerminal) {
  StartDemo("xterm-256color", "C.UTF-8", "", "--fault");
  const std::string status = Status();
  EXPECT_NE(status, "0");  // 139, or a sanitizer's own failure after its report
  EXPECT_NE(status, "");
  ExpectModesRestored();
}

TEST_F(TerminalInPty, CtrlCEndsLikeSigint) {
  StartDemo();
  const bool in_key_wait = WaitForKeyWait();
  Tmux("send-keys -t t C-c");
  EXPECT_EQ(Status(), "130");
  ExpectModesRestored();
  if (in_key_wait) {
    EXPECT_TRUE(LogHas("gone signal 2")) << Log();
  }
}

TEST_F(TerminalInPty, NormalEndLeavesTheLastScreenReadable) {
  StartDemo();
  Tmux("send-keys -t t q");
  EXPECT_EQ(Status(), "0");
  ExpectModesRestored();
  const std::string screen = Capture(false);
  EXPECT_NE(screen.find("terminal demo"), std::string::npos) << screen;
  EXPECT_NE(screen.find("The last line stays."), std::string::npos) << screen;
}

// vt100's terminfo pads its strings with delays ("$<5>"), which are for tputs, never for the
// screen: neither the end of a run nor the signal handler's restoring sends them as text.
TEST_F(TerminalInPty, NoPaddingReachesTheScreenAtTheEnd) {
  for (const bool by_signal : {false, true}) {
    SCOPED_TRACE(by_signal ? "SIGTERM" : "q");
    TearDown();
    SetUp();
    StartDemo("vt100");
    Tmux("pipe-pane -t t -o 'cat >> " + (dir_ / "bytes").string() + "'");
    ASSERT_TRUE(WaitUntil([&] { return ScreenHas("Press q to end."); })) << Capture(false);
    if (by_signal) {
      kill(pid_, SIGTERM);
    } else {
      Tmux("send-keys -t t q");
    }
    EXPECT_EQ(Status(), by_signal ? "143" : "0");
    ExpectModesRestored();
    EXPECT_EQ(Capture(false).find("$<"), std::string::npos) << Capture(false);
    EXPECT_EQ(FileContents(dir_ / "bytes").find("$<"), std::string::npos);
  }
}

TEST_F(TerminalInPty, HangUpEndsTheProgramWithinASecond) {
  StartDemo();
  const bool in_key_wait = WaitForKeyWait();
  Tmux("kill-server");
  EXPECT_TRUE(WaitUntil([&] { return !Running(); }, 1s));
  // By SIGHUP or by the end of input, whichever the demo sees first.
  if (in_key_wait) {
    EXPECT_TRUE(LogHas("gone signal")) << Log();
  }
}

TEST_F(TerminalInPty, EndOfInputEndsTheProgram) {
  StartDemo("xterm-256color", "C.UTF-8", "sleep 0.5 | ");
  EXPECT_EQ(Status(), "0");
  EXPECT_TRUE(LogHas("gone signal 0")) << Log();
  ExpectModesRestored();
}

TEST_F(TerminalInPty, AsksForTheFullSizeUntilResized) {
  StartDemo();
  Tmux("resize-window -t t -x 70 -y 20");
  EXPECT_TRUE(WaitUntil([&] { return ScreenHas("Please make the terminal at least 80 x 25."); }))
      << Capture(false);
  // A terminal that cannot be dragged larger is started at that size.
  EXPECT_TRUE(ScreenHas("xterm -geometry 80x25 -e volandra")) << Capture(false);
  Tmux("send-keys -t t x");  // typed blind: dropped
  Tmux("resize-window -t t -x 80 -y 25");
  EXPECT_TRUE(WaitUntil([&] { return ScreenHas("Press q to end."); })) << Capture(false);
  EXPECT_FALSE(ScreenHas("Please make"));
  EXPECT_FALSE(LogHas("key 78"));
}

TEST_F(TerminalInPty, CtrlZSuspendsAndFgRedraws) {
  if (ShellOutput("command -v bash").empty()) GTEST_SKIP() << "no bash for job control";
  StartPane("exec env PS1='$ ' bash --norc --noprofile -i");
  Tmux(std::string("send-keys -t t 'stty -g > before; ") + VOLANDRA_TERMINAL_DEMO +
       " --log log; stty -g > after' Enter");
  ASSERT_TRUE(WaitUntil([&] { return LogHas("ready"); })) << Capture(false);
  std::istringstream(Log().substr(Log().find("pid ") + 4)) >> pid_;
  ASSERT_TRUE(WaitUntil([&] { return ScreenHas("Press q to end."); }));

  Tmux("send-keys -t t C-z");
  EXPECT_TRUE(WaitUntil([&] { return ScreenHas("Stopped"); })) << Capture(false);
  Tmux("send-keys -t t 'stty -g > stopped' Enter");
  ASSERT_TRUE(WaitUntil([&] { return !FileContents(dir_ / "stopped").empty(); }));
  EXPECT_EQ(FileContents(dir_ / "stopped"), FileContents(dir_ / "before"));
  EXPECT_FALSE(ScreenHas("Press q to end."));

  // Continued in the background, it may not take the terminal: it stops again.
  Tmux("send-keys -t t bg Enter");
  ASSERT_TRUE(WaitUntil([&] { return ScreenHas("log &"); })) << Capture(false);
  // Under load the stop can come late, so the shell is asked again until it reports it.
  EXPECT_TRUE(WaitUntil(
      [&] {
        Tmux("send-keys -t t jobs Enter");
        std::this_thread::sleep_for(200ms);
        const std::string screen = Capture(false);
        return screen.find("Stopped", screen.find("log &")) != std::string::npos;
      },
      10s))
      << Capture(false);
  Tmux("send-keys -t t 'stty -g > background' Enter");
  ASSERT_TRUE(WaitUntil([&] { return !FileContents(dir_ / "background").empty(); }));
  EXPECT_EQ(FileContents(dir_ / "background"), FileContents(dir_ / "before"));

  Tmux("send-keys -t t fg Enter");
  EXPECT_TRUE(WaitUntil([&] { return ScreenHas("Press q to end."); })) << Capture(false);
  EXPECT_TRUE(ScreenHas("☺☻♥♦"));
  Tmux("send-keys -t t q");
  ASSERT_TRUE(WaitUntil([&] { return !FileContents(dir_ / "after").empty(); }));
  ExpectModesRestored();
}

}  // namespace
}  // namespace volandra
