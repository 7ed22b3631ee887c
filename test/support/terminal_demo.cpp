// Shows a known screen through the real terminal front end and logs what happens, for the
// pseudo-terminal test and the terminal benchmark.
//
// terminal_demo [--log FILE] [--mono] [--wait-ms N | --poll-ms N | --sleep-ms N | --fault]
//   default:    log each key read ("key" and its bytes in hex); q ends normally, f changes every
//               cell, r every cell of row 12, any other key shows its hex on row 10.
//   --wait-ms:  one key wait of N ms, then log the CPU time it used and end.
//   --poll-ms:  the same time spent asking for a key every millisecond without waiting.
//   --sleep-ms: N ms busy elsewhere than in a key wait, then end.
//   --fault:    a write to a page that may not be written (SIGSEGV from the processor).
//   --throw:    an exception that nothing catches, so that std::terminate reports it.

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "terminal/ncurses_terminal.h"
#include "host/terminal_signals.h"
#include "machine/input_gone.h"
#include "machine/screen.h"

namespace volandra {
namespace {

void Put(Screen& screen, int row, int column, std::string_view codes, std::uint8_t attribute) {
  for (char c : codes) screen.Put(row, column++, Cell{static_cast<std::uint8_t>(c), attribute});
}

Screen KnownScreen() {
  Screen screen;
  const auto normal = MakeAttribute(7, 1, false);
  screen.Fill(1, 1, kScreenRows, kScreenColumns, MakeAttribute(7, 0, false));
  Put(screen, 1, 1, "terminal demo", normal);
  std::string low;
  for (int code = 1; code < 32; ++code) low += static_cast<char>(code);
  low += '\x7F';
  Put(screen, 2, 1, low, normal);
  for (int row = 0; row < 3; ++row) {
    std::string high;
    for (int code = 128 + row * 48; code < std::min(256, 128 + (row + 1) * 48); ++code) {
      high += static_cast<char>(code);
    }
    Put(screen, 3 + row, 1, high, normal);
  }
  Put(screen, 6, 1, "Bright", MakeAttribute(14, 1, false));
  Put(screen, 6, 8, "Blink", MakeAttribute(15, 4, true));
  Put(screen, 6, 14, "Yellow", MakeAttribute(14, 6, false));
  Put(screen, 24, 1, "Press q to end.", normal);
  screen.SetCursor(24, 16);
  return screen;
}

// Every cell different from KnownScreen's.
Screen ChangedScreen() {
  Screen screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      screen.Put(
          row, column,
          Cell{static_cast<std::uint8_t>('A' + (row + column) % 26), MakeAttribute(0, 7, false)});
    }
  }
  return screen;
}

std::string Hex(std::string_view bytes) {
  std::string text;
  char part[4];
  for (char c : bytes) {
    std::snprintf(part, sizeof part, "%02x", static_cast<unsigned char>(c));
    text += part;
  }
  return text;
}

long CpuMicroseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec +
         usage.ru_stime.tv_usec;
}

struct Options {
  std::FILE* log = nullptr;
  std::optional<bool> monochrome;
  int wait_ms = -1;
  int poll_ms = -1;
  int sleep_ms = -1;
  bool fault = false;
  bool throw_uncaught = false;
};

void Log(const Options& options, const std::string& line) {
  if (options.log == nullptr) return;
  std::fprintf(options.log, "%s\n", line.c_str());
  std::fflush(options.log);
}

// Returns the signal that ended input, 0 if none.
int Run(const Options& options) {
  NcursesTerminal terminal(options.monochrome);
  Screen screen = KnownScreen();
  int draws = 0;
  auto present = [&] {
    terminal.Present(screen, Presenting::kKeyWait);
    Log(options, "drawn " + std::to_string(++draws));
  };
  present();
  Log(options,
      "ready pid " + std::to_string(getpid()) + " mono " + std::to_string(terminal.Monochrome()));
  if (options.fault) {
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
  }
  if (options.throw_uncaught) throw std::runtime_error("the demo gives up");
  if (options.sleep_ms >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(options.sleep_ms));
    return 0;
  }
  try {
    if (options.wait_ms >= 0 || options.poll_ms >= 0) {
      const long before = CpuMicroseconds();
      if (options.wait_ms >= 0) {
        terminal.ReadKey(options.wait_ms);
      } else {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(options.poll_ms);
        while (std::chrono::steady_clock::now() < end) {
          terminal.ReadKey(0);
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
      Log(options, "cpu_us " + std::to_string(CpuMicroseconds() - before));
      return 0;
    }
    for (;;) {
      const std::string key = terminal.ReadKey(-1);
      Log(options, "key " + Hex(key));
      if (key == "q") {
        screen.Fill(24, 1, 24, kScreenColumns, MakeAttribute(7, 1, false));
        Put(screen, 24, 1, "The last line stays.", MakeAttribute(7, 1, false));
        present();
        return 0;
      }
      if (key == "f") {
        screen = ChangedScreen();
      } else if (key == "r") {
        const char first = screen.At(12, 1).code == 'R' ? 'r' : 'R';
        Put(screen, 12, 1, std::string(kScreenColumns, first), MakeAttribute(11, 0, false));
      } else {
        screen.Fill(10, 1, 10, kScreenColumns, MakeAttribute(7, 0, false));
        Put(screen, 10, 1, "key " + Hex(key), MakeAttribute(10, 0, false));
      }
      present();
    }
  } catch (const InputGone&) {
    Log(options, "gone signal " + std::to_string(terminal.EndingSignal()));
    return terminal.EndingSignal();
  }
}

}  // namespace
}  // namespace volandra

int main(int argc, char** argv) {
  volandra::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--log" && has_value) {
      options.log = std::fopen(argv[++i], "a");
    } else if (arg == "--mono") {
      options.monochrome = true;
    } else if (arg == "--wait-ms" && has_value) {
      options.wait_ms = std::atoi(argv[++i]);
    } else if (arg == "--poll-ms" && has_value) {
      options.poll_ms = std::atoi(argv[++i]);
    } else if (arg == "--fault") {
      options.fault = true;
    } else if (arg == "--throw") {
      options.throw_uncaught = true;
    } else if (arg == "--sleep-ms" && has_value) {
      options.sleep_ms = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: terminal_demo [--log FILE] [--mono] [--wait-ms N | --poll-ms N | "
                   "--sleep-ms N | --fault | --throw]\n");
      return 2;
    }
  }
  const int signal = volandra::Run(options);
  if (options.log != nullptr) std::fclose(options.log);
  if (signal != 0) volandra::EndBySignal(signal);
  return 0;
}
