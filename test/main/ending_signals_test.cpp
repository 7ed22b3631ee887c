// Ending signals in the middle of the program's activities, and every signal that ends a process:
// the program ends at once and gives the terminal back with the modes it found.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <thread>

#include "support/file_contents.h"
#include "support/program_session.h"

namespace volandra {
namespace {

using namespace std::chrono_literals;

struct Place {
  const char* name;
  // Screen texts to wait for, each followed by the keys that lead on.
  std::vector<std::pair<std::string, std::string>> steps;
  const char* shown;  // on the screen when the signal comes
};

const Place kPlaces[] = {
    {"quiz",
     {{"Press the <ENTER> Key", "Enter"},
      {"Enter your choice", "2"},
      {"Guess The Capital", "Enter"},
      {"Type in your Answer:", "-l x"},
      {"Type in your Answer:    x", "Enter"}},
     "Review Question (Y/N)"},
    {"review",
     {{"Press the <ENTER> Key", "Enter"},
      {"Enter your choice", "8"},
      {"Review of all Data", "Enter"}},
     "STATE # 1"},
    {"line entry",
     {{"Press the <ENTER> Key", "Enter"}, {"Enter your choice", "D"}, {"(1 - 50)", "-l 4"}},
     "[50 default] and press <ENTER>? 4"},
};

TEST(EndingSignalsTest, EachEndsTheProgramAtOnceAndRestoresTheModes) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  for (const Place& place : kPlaces) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
      SCOPED_TRACE(std::string(place.name) + ", signal " + std::to_string(signal));
      ProgramSession session;
      session.Start();
      for (const auto& [text, keys] : place.steps) {
        ASSERT_TRUE(session.At(text, keys)) << text << "\n" << session.Screen();
      }
      ASSERT_TRUE(session.At(place.shown)) << session.Screen();
      const auto sent = std::chrono::steady_clock::now();
      kill(session.pid(), signal);
      EXPECT_TRUE(session.WaitForEnd(1s));
      EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
      EXPECT_EQ(session.ExitStatus(), 128 + signal);
      EXPECT_FALSE(session.ModesBefore().empty());
      EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
    }
  }
}

TEST(EndingSignalsTest, CtrlBackslashAtTheMainMenuEndsBySigquitWithTheTerminalRestored) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  session.Start();
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Enter your choice", "-H 1c")) << session.Screen();
  EXPECT_TRUE(session.WaitForEnd(1s));
  EXPECT_EQ(session.ExitStatus(), 128 + SIGQUIT);
  EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
  EXPECT_EQ(session.tmux().Tmux("display -p -t :0 '#{alternate_on}'"), "0\n");
}

// Every signal whose default action ends the process (signal(7): Term and Core), sent at the main
// menu: the terminal is given back, out of the alternate screen. SIGKILL cannot be caught; SIGPIPE
// and SIGXFSZ are ignored, so that the write they would end fails and is reported instead.
TEST(EndingSignalsTest, EverySignalThatEndsTheProcessGivesTheTerminalBack) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  std::vector<int> signals = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                              SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                              SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  // The crash signals would leave core dumps; the program's tmux server inherits the limit.
  rlimit core{};
  getrlimit(RLIMIT_CORE, &core);
  const rlimit no_core{0, core.rlim_max};
  setrlimit(RLIMIT_CORE, &no_core);
  for (const int signal : signals) {
    SCOPED_TRACE("signal " + std::to_string(signal));
    ProgramSession session;
    session.Start();
    ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
    ASSERT_TRUE(session.At("Enter your choice")) << session.Screen();
    kill(session.pid(), signal);
    EXPECT_TRUE(session.WaitForEnd(5s));
    int status = 128 + signal;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's own handlers, which the program hands these on to, report them and exit.
    if (signal == SIGBUS || signal == SIGFPE || signal == SIGSEGV) status = 1;
#endif
    EXPECT_EQ(session.ExitStatus(), status);
    EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
    EXPECT_EQ(session.tmux().Tmux("display -p -t :0 '#{alternate_on}'"), "0\n");
  }
  for (const int ignored : {SIGPIPE, SIGXFSZ}) {
    SCOPED_TRACE("signal " + std::to_string(ignored));
    ProgramSession session;
    session.Start();
    ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
    ASSERT_TRUE(session.At("Enter your choice")) << session.Screen();
    kill(session.pid(), ignored);
    // Still at the menu: the next key is taken.
    ASSERT_TRUE(session.At("Enter your choice", "D")) << session.Screen();
    EXPECT_TRUE(session.At("(1 - 50)")) << session.Screen();
    kill(session.pid(), SIGTERM);
    EXPECT_EQ(session.ExitStatus(), 128 + SIGTERM);
  }
  setrlimit(RLIMIT_CORE, &core);
}

// The WAV file of a run that a signal ends, SIGKILL too, is a whole WAV file: its sizes are those
// of the samples it holds (they said 0 bytes).
TEST(EndingSignalsTest, TheSoundFileOfARunEndedByASignalIsWhole) {
  for (const int signal : {SIGTERM, SIGKILL}) {
    ProgramSession session;
    session.Start("--sound=wav:run.wav --seed 1");
    ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
    ASSERT_TRUE(session.At("Enter your choice")) << session.Screen();
    std::this_thread::sleep_for(300ms);
    kill(session.pid(), signal);
    ASSERT_TRUE(session.WaitForEnd(5s)) << signal;
    const std::string wav = FileContents(session.folder() / "run.wav");
    ASSERT_GT(wav.size(), 44u) << signal;
    const auto size_at = [&](std::size_t at) {
      std::uint32_t value = 0;
      for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(wav[at + i]);
      return value;
    };
    EXPECT_EQ(size_at(4), wav.size() - 8) << signal;
    EXPECT_EQ(size_at(40), wav.size() - 44) << signal;
  }
}

}  // namespace
}  // namespace volandra
