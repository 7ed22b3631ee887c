// Builds the emulated PC from the browser's parts and runs the program on it. The page passes
// its parameters as arguments: --seed=N (?seed=N) and --mono (?mono).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "app/startup_menu.h"
#include "exams/tst_file.h"
#include "machine/whole_number.h"
#include "web/browser.h"
#include "web/web_clock.h"
#include "web/web_drives.h"
#include "web/web_printer.h"
#include "web/web_shown_states.h"
#include "web/web_record.h"
#include "web/web_sound_queue.h"
#include "web/web_state_map.h"
#include "web/web_terminal.h"

int main(int argc, char** argv) {
  using namespace volandra;
  std::optional<std::uint64_t> seed;
  bool monochrome = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--seed=")) {
      seed = ParseWholeNumber(argument.substr(7));
      // As the terminal edition refuses a bad --seed rather than run unrepeatably.
      if (!seed) {
        volandra_refused(("bad value for ?seed: " + std::string(argument.substr(7)) +
                          " (a whole number from 0 to 18446744073709551615)")
                             .c_str());
        return 2;
      }
    }
    if (argument == "--mono") monochrome = true;
  }
  volandra_set_upload_limit(static_cast<double>(kMostTextBytes));
  WebTerminal terminal(monochrome);
  WebClock clock;
  WebSoundQueue sound;
  WebDrives drives;
  WebPrinter printer;
  WebShownStates shown_states;
  WebRecord record;
  Machine machine{terminal, clock, sound, drives, printer, seed, &record, volandra_practice_on(),
                  shown_states};
  // The title first; the page's map and the record's report once it is on the screen.
  terminal.AfterFirstPaint([&] {
    DrawPageMap();
    record.Start();
  });
  terminal.TakePageChangesWith([&] {
    record.Refresh();
    record.KeepPageMapAnswers();
    machine.practice = volandra_practice_on();
  });
  auto program = std::make_unique<Program>(machine);
  RunProgram(*program);
  terminal.Present(program->console.screen, Presenting::kPause);
  volandra_ended();
  return 0;
}
