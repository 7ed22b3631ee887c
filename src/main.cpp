// Builds the emulated PC from real parts and runs the program on it. Its messages go through
// stdio: with iostream, the standard streams and their locale would be set up at every start.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/startup_menu.h"
#include "cli/check_tests.h"
#include "cli/export_test.h"
#include "cli/import_test.h"
#include "cli/make_exams.h"
#include "cli/progress.h"
#include "host/descriptor_stream.h"
#include "host/host_drives.h"
#include "host/options.h"
#include "host/plain_terminal.h"
#include "host/printer_choice.h"
#include "host/record_file.h"
#include "host/sound_queue.h"
#include "host/system_clock.h"
#include "host/terminal_signals.h"
#include "host/tone_output_choice.h"
#include "host/trace_file.h"
#include "machine/first_wait_terminal.h"
#include "machine/input_gone.h"
#include "machine/shown_text.h"
#include "machine/tracing_terminal.h"
#include "terminal/ncurses_terminal.h"
#include "terminal/terminal_check.h"

namespace {

// The status of a run that wrote to standard output with stdio, once that output is flushed: 1,
// with the reason, when it did not all arrive (a full disk, a reader gone).
int WithOutputChecked(int status) {
  // A write that failed inside an earlier call (a text longer than the buffer) left its reason.
  if (std::ferror(stdout) == 0) errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  const char* reason = errno != 0 ? std::strerror(errno) : "a write failed";
  std::fprintf(stderr, "volandra: cannot write to standard output: %s\n", reason);
  return 1;
}

// The options are applied in order on top of the default map, so a later one for the same letter
// takes the place of an earlier one.
volandra::HostDrives MakeDrives(const volandra::MachineOptions& options, bool tools_reading) {
  volandra::DriveMap drive_map = volandra::DefaultDriveMap();
  drive_map.tools_reading = tools_reading;
  for (const std::string& drive : options.drives) ApplyDriveOption(drive_map, drive);
  return volandra::HostDrives(std::move(drive_map));
}

// The study record's file: --record=FILE, or the default one in the XDG state folder.
std::optional<std::filesystem::path> RecordPath(const volandra::RecordOptions& record) {
  if (record.file) {
    // The shell leaves "~" after "=" as it is.
    const char* home = std::getenv("HOME");
    const std::string& file = *record.file;
    if (home != nullptr && (file == "~" || file.starts_with("~/"))) {
      return std::filesystem::path(home + file.substr(1));
    }
    return std::filesystem::path(file);
  }
  const std::optional<std::filesystem::path> path =
      volandra::DefaultRecordPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  if (!path) {
    std::fputs(
        "volandra: no folder for the study record: set XDG_STATE_HOME or HOME, or give "
        "--record=FILE\n",
        stderr);
  }
  return path;
}

void PrintRecordWarnings(const std::filesystem::path& path,
                         const std::vector<volandra::RecordWarning>& warnings) {
  constexpr std::size_t kMostShown = 10;
  for (std::size_t i = 0; i < warnings.size() && i < kMostShown; ++i) {
    std::fprintf(stderr, "%s:%lld: warning: %s\n", volandra::ShownName(path.native()).c_str(),
                 static_cast<long long>(warnings[i].line), warnings[i].words.c_str());
  }
  if (warnings.size() > kMostShown) {
    std::fprintf(stderr, "%s: %zu more warnings\n", volandra::ShownName(path.native()).c_str(),
                 warnings.size() - kMostShown);
  }
}

int RunProgress(volandra::Drives& drives, const volandra::MachineOptions& options,
                std::ostream& out) {
  using namespace volandra;
  const ProgressFormat format = options.tool.tsv   ? ProgressFormat::kTsv
                                : options.tool.csv ? ProgressFormat::kCsv
                                                   : ProgressFormat::kText;
  if (!options.tool.files.empty()) {
    return ShowClassProgress(drives, options.tool.files, format, out, std::cerr);
  }
  const std::optional<std::filesystem::path> path = RecordPath(options.record);
  if (!path) return 1;
  // A record not yet made (only the default one: a FILE named is meant to be there) holds
  // nothing yet.
  return ShowProgress(drives, path->string(), !options.record.file, format, out, std::cerr);
}

// The teachers' tools, writing to `out`, on the same drives and printer as the screens would use.
int RunTool(const volandra::MachineOptions& options, std::ostream& out) {
  using namespace volandra;
  // The screens' handling of signals: an ending signal removes the temporary files first.
  const TerminalSignals signals;
  // --check reads standard input and pipes; --make-exams names its forms after its file, so it
  // takes a file.
  HostDrives drives = MakeDrives(options, options.tool.mode == ToolMode::kCheck);
  const ToolOptions& tool = options.tool;
  if (tool.mode == ToolMode::kCheck) {
    drives.ReadFoldersOnce();
    return CheckTestFiles(drives, tool.files, out, tool.strict);
  }
  if (tool.mode == ToolMode::kProgress) return RunProgress(drives, options, out);
  if (tool.mode == ToolMode::kImport) {
    return ImportTest(
        drives, {tool.files.front(), tool.import_format, tool.title, tool.out_folder.value_or("")},
        out, std::cerr);
  }
  if (tool.mode == ToolMode::kExport) {
    // The option's value has been checked.
    return ExportTests(drives,
                       {tool.files, *ExportFormatNamed(tool.export_format),
                        tool.out_folder.value_or("")},
                       out, std::cerr);
  }
  std::unique_ptr<Printer> printer = MakePrinter(options.printer);
  return MakeExams(drives, *printer,
                   {tool.files.front(), tool.forms, tool.answer_key, tool.out_folder.value_or(""),
                    tool.print, options.seed, tool.name_line, tool.answer_sheet, tool.key_sheet},
                   out, std::cerr);
}

// The host's display and keyboard: the ncurses screen, or the line mode of --plain.
struct HostTerminal {
  std::unique_ptr<volandra::NcursesTerminal> screen;
  std::unique_ptr<volandra::PlainTerminal> plain;

  volandra::Terminal& Terminal() const {
    return plain ? static_cast<volandra::Terminal&>(*plain) : *screen;
  }
  int EndingSignal() const { return plain ? plain->EndingSignal() : screen->EndingSignal(); }
};

int Run(const volandra::MachineOptions& options) {
  using namespace volandra;
  const std::string problem = options.plain ? PlainTerminal::StreamsProblem() : TerminalProblem();
  if (!problem.empty()) {
    std::fprintf(stderr, "volandra: %s\n", problem.c_str());
    return 1;
  }
  TraceFile trace = OpenTraceFile(std::getenv("VOLANDRA_TRACE"));
  if (!trace.problem.empty()) {
    std::fprintf(stderr, "volandra: %s\n", trace.problem.c_str());
    return 1;
  }
  // Only with --record is a record read or written. Its first line is checked now; the rest is
  // read once the title is on the screen.
  std::unique_ptr<FileRecord> record;
  std::optional<std::filesystem::path> record_path;
  if (options.record.wanted) {
    record_path = RecordPath(options.record);
    if (!record_path) return 1;
    FileRecord::Opened opened = FileRecord::Open(*record_path, !options.record.file);
    if (!opened.record) {
      std::fprintf(stderr, "volandra: %s\n", opened.error.c_str());
      return 1;
    }
    record = std::move(opened.record);
    if (options.record.name) record->KeepName(*options.record.name);
  }
  HostDrives drives = MakeDrives(options, false);
  // The option has been checked, so there is a printer.
  std::unique_ptr<Printer> printer = MakePrinter(options.printer);

  WriteFailure sound_failure;
  Outcome<std::unique_ptr<ToneOutput>> output = MakeToneOutput(options.sound, sound_failure);
  if (!output) {
    std::fprintf(stderr, "volandra: %s\n", output.words().c_str());
    return 1;
  }
  std::optional<ThreadedSoundQueue> sound(std::in_place, std::move(*output));
  std::unique_ptr<Clock> clock = MakeSystemClock();

  int ending_signal = 0;
  bool ended_by_user = false;
  std::string output_failure;
  {
    HostTerminal host;
    if (options.plain) {
      host.plain = std::make_unique<PlainTerminal>(options.monochrome);
    } else {
      try {
        host.screen = std::make_unique<NcursesTerminal>(options.monochrome);
      } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "volandra: %s\n", error.what());
        return 1;
      }
    }
    std::optional<TracingTerminal> traced;
    if (trace.stream) traced.emplace(host.Terminal(), *trace.stream, *clock);
    Terminal& drawn = traced ? static_cast<Terminal&>(*traced) : host.Terminal();
    FirstWaitTerminal shown(drawn, [&record] {
      if (record) record->Load();
    });
    Machine machine{shown,    *clock,       *sound,       drives,
                    *printer, options.seed, record.get(), options.record.practice};
    auto program = std::make_unique<Program>(machine);
    program->map_quiz_first = options.map_quiz;
    try {
      RunProgram(*program);
      shown.Present(program->console.screen, Presenting::kPause);
      ended_by_user = true;
    } catch (const InputGone&) {
      ending_signal = host.EndingSignal();
      // A script or a reader of the line mode stops by ending its input.
      ended_by_user = host.plain && ending_signal == 0;
    }
    if (host.plain && !host.plain->OutputFailure().empty()) {
      output_failure = host.plain->OutputFailure();
    }
  }
  // The player stops, and the sound file is whole.
  sound.reset();
  // Input that ended before the exit was confirmed (the terminal went away) is no clean end, and
  // neither is a run whose answers were not all kept.
  int status = ended_by_user ? 0 : 1;
  const std::string trace_failure = trace.stream ? trace.stream->Finish() : "";
  if (record) PrintRecordWarnings(*record_path, record->Warnings());
  for (const std::string& failure : {output_failure, trace_failure, sound_failure.Words(),
                                     record ? record->Failure() : std::string()}) {
    if (failure.empty()) continue;
    std::fprintf(stderr, "volandra: %s\n", failure.c_str());
    status = 1;
  }
  if (ending_signal != 0) EndBySignal(ending_signal);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace volandra;
  MachineOptions options;
  std::string error;
  switch (ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case OptionsResult::kHelp:
      errno = 0;
      std::fputs(UsageText().c_str(), stdout);
      return WithOutputChecked(0);
    case OptionsResult::kVersion:
      std::fputs("volandra " VOLANDRA_VERSION
                 "\n"
                 "Copyright (C) 2026 the VOLANDRA authors\n"
                 "License MIT (Expat): <https://opensource.org/license/mit>.\n"
                 "This is free software: you are free to change and redistribute it.\n"
                 "There is NO WARRANTY, to the extent permitted by law.\n",
                 stdout);
      return WithOutputChecked(0);
    case OptionsResult::kError:
      std::fprintf(stderr, "volandra: %s (volandra --help lists the options)\n", error.c_str());
      return 2;
    case OptionsResult::kRun:
      break;
  }
  if (options.tool.mode == ToolMode::kNone) return Run(options);
  // The tools stop at the first write to standard output that fails; why is said here.
  DescriptorStream out(fileno(stdout), "standard output");
  const int status = RunTool(options, out);
  if (const std::string failure = out.Finish(); !failure.empty()) {
    std::fprintf(stderr, "volandra: %s\n", failure.c_str());
    return 1;
  }
  return status;
}
