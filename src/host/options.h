#pragma once
// The command-line options. The program itself takes no arguments: these choose how the emulated
// PC is made, or run one of the teachers' tools instead of the screens.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace volandra {

#ifdef VOLANDRA_WITH_ALSA
inline constexpr const char* kDefaultSound = "alsa";
#else
inline constexpr const char* kDefaultSound = "none";
#endif
#ifdef VOLANDRA_WITH_CUPS
inline constexpr const char* kDefaultPrinter = "cups";
#else
inline constexpr const char* kDefaultPrinter = "";
#endif

// The tools that run without the screens.
enum class ToolMode { kNone, kCheck, kMakeExams, kProgress, kImport, kExport };

struct ToolOptions {
  ToolMode mode = ToolMode::kNone;
  // --check, --export: the files to check or write out; --make-exams, --import: the one file.
  std::vector<std::string> files;
  int forms = 0;
  bool answer_key = false;
  // The folder the exam files or the imported test go to; unset: the current folder.
  std::optional<std::string> out_folder;
  // The forms go to the printer instead of exam files.
  bool print = false;
  // --make-exams: the name line on each form, an answer sheet per form, one key sheet.
  bool name_line = false;
  bool answer_sheet = false;
  bool key_sheet = false;
  // --check --strict: warnings fail the check too.
  bool strict = false;
  // --progress --format=tsv or csv: tab- or comma-separated values instead of text.
  bool tsv = false;
  bool csv = false;
  bool format_given = false;
  // --import: the format read ("csv", "gift", "aiken"; empty: told by the file's name and
  // content) and the test's title, unless the file's own.
  std::string import_format;
  std::optional<std::string> title;
  // --export: "gift", "moodle-xml" or "qti".
  std::string export_format;
};

// --record[=FILE] and --practice, the study record.
struct RecordOptions {
  bool wanted = false;
  // Unset: the default file, in the XDG state folder.
  std::optional<std::string> file = std::nullopt;
  bool practice = false;
  // --name=NAME: the student's name, kept in the record (implies --record).
  std::optional<std::string> name = std::nullopt;
};

struct MachineOptions {
  std::optional<std::uint64_t> seed;
  // The display's answer to the monochrome query; unset: ask the terminal.
  std::optional<bool> monochrome;
  // --plain: the line mode instead of the screen (host/plain_terminal.h).
  bool plain = false;
  std::string sound = kDefaultSound;
  std::vector<std::string> drives;
  // Empty: no printer was chosen and this build has none of its own.
  std::string printer = kDefaultPrinter;
  ToolOptions tool;
  RecordOptions record;
  // --map-quiz: the screens start with the map quiz.
  bool map_quiz = false;
};

enum class OptionsResult { kRun, kHelp, kVersion, kError };

// Fills `options`; on kError, `error` says in one line what was wrong.
OptionsResult ParseOptions(const std::vector<std::string>& arguments, MachineOptions& options,
                           std::string& error);

// The options this build has, and only those.
std::string UsageText();

}  // namespace volandra
