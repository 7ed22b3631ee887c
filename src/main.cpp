// Builds the emulated PC from real parts and runs the program on it.

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/startup_menu.h"
#include "host/host_drives.h"
#include "host/ncurses_terminal.h"
#include "host/options.h"
#include "host/printer_choice.h"
#include "host/sound_queue.h"
#include "host/system_clock.h"
#include "host/terminal_check.h"
#include "host/terminal_signals.h"
#include "host/tone_output_choice.h"
#include "machine/input_gone.h"

namespace {

int Run(const volandra::MachineOptions& options) {
  using namespace volandra;
  if (const std::string problem = TerminalProblem(); !problem.empty()) {
    std::cerr << "volandra: " << problem << "\n";
    return 1;
  }
  DriveMap drive_map = DefaultDriveMap();
  for (const std::string& drive : options.drives) ApplyDriveOption(drive_map, drive);
  HostDrives drives(std::move(drive_map));
  // The option has been checked, so there is a printer.
  std::unique_ptr<Printer> printer = MakePrinter(options.printer);

  std::unique_ptr<ToneOutput> output = MakeToneOutput(options.sound);
  if (!output) {
    std::cerr << "volandra: cannot write the sound file " << options.sound.substr(4) << "\n";
    return 1;
  }
  ThreadedSoundQueue sound(std::move(output));
  std::unique_ptr<Clock> clock = MakeSystemClock();

  int ending_signal = 0;
  bool ended_by_user = false;
  {
    std::unique_ptr<NcursesTerminal> terminal;
    try {
      terminal = std::make_unique<NcursesTerminal>(options.monochrome);
    } catch (const std::runtime_error& error) {
      std::cerr << "volandra: " << error.what() << "\n";
      return 1;
    }
    Machine machine{*terminal, *clock, sound, drives, *printer, options.seed};
    auto program = std::make_unique<Program>(machine);
    try {
      RunProgram(*program);
      terminal->Present(program->console.screen);
      ended_by_user = true;
    } catch (const InputGone&) {
      ending_signal = terminal->EndingSignal();
    }
  }
  if (ending_signal != 0) EndBySignal(ending_signal);
  // Input that ended before the exit was confirmed (the terminal went away) is no clean end.
  return ended_by_user ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace volandra;
  MachineOptions options;
  std::string error;
  switch (ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case OptionsResult::kHelp:
      std::cout << UsageText();
      return 0;
    case OptionsResult::kVersion:
      std::cout << "volandra " VOLANDRA_VERSION "\n";
      return 0;
    case OptionsResult::kError:
      std::cerr << "volandra: " << error << " (volandra --help lists the options)\n";
      return 2;
    case OptionsResult::kRun:
      break;
  }
  return Run(options);
}
