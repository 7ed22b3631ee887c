/*
 * Turns the command line into MachineOptions through one table of rules, which also supplies
 * getopt_long's option list and the names used in messages. ParseOptions hands each value to its
 * rule's function, which stores or refuses it, and gathers plain arguments as files; the first
 * refusal ends the reading. What depends on several options, such as a file without a tool or a
 * switch that belongs to another tool, is judged once all are read, since options may come in any
 * order. UsageText is written by hand and follows the same build switches as the value checks.
 */
#include "host/options.h"

#include <getopt.h>

#include <functional>
#include <optional>
#include <string_view>

#include "host/host_drives.h"
#include "host/printer_choice.h"
#include "machine/outcome.h"
#include "machine/shown_text.h"
#include "machine/study_record.h"
#include "machine/whole_number.h"

namespace volandra {
namespace {

// An option's value taken, or refused. A value that names something this build lacks, or a faulty
// mix of options, is refused in words of its own; any other in none (BadValue), and the reader
// says "bad value for --x: v".
using ValueCheck = Outcome<>;

// A Failure without words, which ParseOptions turns into the general message. The return type
// matters: the same empty braces in a function returning ValueCheck mean that the value was taken.
Failure BadValue() {
  return {};
}

std::string ModeName(ToolMode mode) {
  switch (mode) {
    case ToolMode::kNone:
      return "";
    case ToolMode::kCheck:
      return "--check";
    case ToolMode::kMakeExams:
      return "--make-exams";
    case ToolMode::kProgress:
      return "--progress";
    case ToolMode::kImport:
      return "--import";
    case ToolMode::kExport:
      return "--export";
  }
  return "";
}

// Lets one tool run at a time. The same mode set twice passes, so --check --check is accepted,
// while --check --progress is refused with "--check and --progress do not go together".
ValueCheck SetMode(MachineOptions& options, ToolMode mode) {
  if (options.tool.mode != ToolMode::kNone && options.tool.mode != mode) {
    return Failure{ModeName(options.tool.mode) + " and " + ModeName(mode) + " do not go together"};
  }
  options.tool.mode = mode;
  return {};
}

// A switch that takes no value.
template <typename Set>
std::function<ValueCheck(MachineOptions&, std::string_view)> Switch(Set set) {
  // These rules are listed as taking no argument, so getopt_long refuses --mono=x before this is
  // reached and the value here is empty.
  return [set](MachineOptions& options, std::string_view) {
    set(options);
    return ValueCheck{};
  };
}

ValueCheck ParseSound(MachineOptions& options, std::string_view value) {
#ifndef VOLANDRA_WITH_ALSA
  // Without this test alsa would pass the next one and be accepted in a build that cannot play it.
  if (value == "alsa") {
    return Failure{"this build has no ALSA sound; use --sound=none or wav:FILE"};
  }
#endif
  // wav: alone has 4 characters and names no file, so the value must be longer; wav:a, with 5,
  // passes.
  if (value != "alsa" && value != "none" && !(value.starts_with("wav:") && value.size() > 4)) {
    return BadValue();
  }
  options.sound = value;
  return {};
}

// Checked here so that a malformed mapping is reported before the program starts.
ValueCheck ParseDrive(MachineOptions& options, std::string_view value) {
  DriveMap scratch;
  // Only the form is judged, on a map that is then dropped: A= is too short and 1=/tmp has no
  // letter, but a folder that does not exist passes. The text itself is kept.
  if (!ApplyDriveOption(scratch, value)) return BadValue();
  options.drives.emplace_back(value);
  return {};
}

ValueCheck ParsePrinter(MachineOptions& options, std::string_view value) {
#ifndef VOLANDRA_WITH_CUPS
  if (value == "cups" || value.starts_with("cups:")) {
    return Failure{"this build has no CUPS printing; use --printer=file:PATH"};
  }
#endif
  if (!IsPrinterChoice(value)) return BadValue();
  options.printer = value;
  return {};
}

ValueCheck ParseSeed(MachineOptions& options, std::string_view value) {
  const std::optional<std::uint64_t> seed = ParseWholeNumber(value);
  if (!seed) return BadValue();
  options.seed = *seed;
  return {};
}

ValueCheck ParseForms(MachineOptions& options, std::string_view value) {
  const std::optional<std::uint64_t> forms = ParseWholeNumber(value);
  // The range is tested on the 64-bit number, before the cast to int could cut it. Refusing 0 also
  // leaves tool.forms == 0 free to mean that the option was not given, which MixError relies on.
  if (!forms || *forms < 1 || *forms > 26) return Failure{"--forms takes a number from 1 to 26"};
  options.tool.forms = static_cast<int>(*forms);
  return {};
}

ValueCheck ParseMakeExams(MachineOptions& options, std::string_view value) {
  // A second test file would be dropped without a word.
  if (options.tool.mode == ToolMode::kMakeExams) return Failure{"--make-exams takes one FILE"};
  // The file goes into files without being counted as a loose argument; MixError uses that to tell
  // it from a plain argument given beside it.
  options.tool.files.emplace_back(value);
  return SetMode(options, ToolMode::kMakeExams);
}

// --record alone names the default file; --record=FILE (never the next argument) another.
ValueCheck ParseRecord(MachineOptions& options, std::string_view value) {
  // optarg is getopt_long's global, so the test below works only while ParseOptions is handling
  // this option; value is empty for both forms and cannot tell them apart.
  options.record.wanted = true;
  // getopt_long leaves optarg null for --record alone, "" for --record=.
  if (optarg == nullptr) return {};
  // Stored even when empty, as the refusal on the next line ends the reading anyway.
  // --record=a.tsv followed by --record alone keeps a.tsv, since the bare form has returned above.
  options.record.file = value;
  if (value.empty()) return Failure{"--record= needs a file name after the ="};
  return {};
}

ValueCheck ParseName(MachineOptions& options, std::string_view value) {
  options.record.wanted = true;
  options.record.name = RecordName(value);
  if (options.record.name->empty()) return Failure{"--name= needs the student's name"};
  return {};
}

ValueCheck ParseFormat(MachineOptions& options, std::string_view value) {
  if (value != "text" && value != "tsv" && value != "csv") return BadValue();
  // Both flags are set each time, so the last of several --format options wins: tsv and then text
  // leaves both false. format_given records that the option was used, which text alone would not
  // show.
  options.tool.tsv = value == "tsv";
  options.tool.csv = value == "csv";
  options.tool.format_given = true;
  return {};
}

ValueCheck ParseImport(MachineOptions& options, std::string_view value) {
  if (options.tool.mode == ToolMode::kImport) return Failure{"--import takes one FILE"};
  options.tool.files.emplace_back(value);
  return SetMode(options, ToolMode::kImport);
}

ValueCheck ParseFrom(MachineOptions& options, std::string_view value) {
  if (value != "csv" && value != "gift" && value != "aiken") return BadValue();
  options.tool.import_format = value;
  return {};
}

ValueCheck ParseExport(MachineOptions& options, std::string_view value) {
  if (value != "gift" && value != "moodle-xml" && value != "qti") return BadValue();
  options.tool.export_format = value;
  return SetMode(options, ToolMode::kExport);
}

struct OptionRule {
  const char* name;
  bool takes_value;
  // Empty for --help and --version, which end the reading.
  std::function<ValueCheck(MachineOptions&, std::string_view)> apply;
  // A second spelling of the same option.
  const char* alias = nullptr;
  // The value may be left out; given, it follows "=".
  bool value_optional = false;
};

// getopt_long gives back a long option as its index here plus kFirstRule, above every letter.
constexpr int kFirstRule = 256;

// Built once, at the first call, and shared by LongOptions, OptionName and ParseOptions, which
// must agree on each rule's index. Rows can be moved, since the index is worked out from the
// table; their order is also that of the names in an ambiguity message.
const std::vector<OptionRule>& Rules() {
  static const std::vector<OptionRule> rules = {
      {"help", false, {}},
      {"version", false, {}},
      {"seed", true, ParseSeed},
      {"mono", false, Switch([](MachineOptions& o) { o.monochrome = true; })},
      {"colour", false, Switch([](MachineOptions& o) { o.monochrome = false; }), "color"},
      {"plain", false, Switch([](MachineOptions& o) { o.plain = true; })},
      {"sound", true, ParseSound},
      {"drive", true, ParseDrive},
      {"printer", true, ParsePrinter},
      {"check", false,
       [](MachineOptions& o, std::string_view) { return SetMode(o, ToolMode::kCheck); }},
      {"strict", false, Switch([](MachineOptions& o) { o.tool.strict = true; })},
      {"make-exams", true, ParseMakeExams},
      {"forms", true, ParseForms},
      {"key", false, Switch([](MachineOptions& o) { o.tool.answer_key = true; })},
      {"out", true,
       [](MachineOptions& o, std::string_view value) {
         o.tool.out_folder = value;
         return value.empty() ? ValueCheck(BadValue()) : ValueCheck();
       }},
      {"print", false, Switch([](MachineOptions& o) { o.tool.print = true; })},
      {"name-line", false, Switch([](MachineOptions& o) { o.tool.name_line = true; })},
      {"answer-sheet", false, Switch([](MachineOptions& o) { o.tool.answer_sheet = true; })},
      {"key-sheet", false, Switch([](MachineOptions& o) { o.tool.key_sheet = true; })},
      {"record", false, ParseRecord, nullptr, true},
      {"practice", false, Switch([](MachineOptions& o) {
         o.record.wanted = true;
         o.record.practice = true;
       })},
      {"map-quiz", false, Switch([](MachineOptions& o) { o.map_quiz = true; })},
      {"name", true, ParseName},
      {"progress", false,
       [](MachineOptions& o, std::string_view) { return SetMode(o, ToolMode::kProgress); }},
      {"format", true, ParseFormat},
      {"import", true, ParseImport},
      {"from", true, ParseFrom},
      {"export", true, ParseExport},
      {"title", true,
       [](MachineOptions& o, std::string_view value) {
         // An empty title is accepted and still counts as given, as MixError tests tool.title for
         // presence, not content.
         o.tool.title = value;
         return ValueCheck();
       }},
  };
  return rules;
}

std::vector<option> LongOptions() {
  std::vector<option> table;
  for (std::size_t i = 0; i < Rules().size(); ++i) {
    const OptionRule& rule = Rules()[i];
    const int has_arg = rule.value_optional ? optional_argument
                        : rule.takes_value  ? required_argument
                                            : no_argument;
    // An alias gives back the same value, so that getopt_long finds no ambiguity in "--col".
    for (const char* name : {rule.name, rule.alias}) {
      if (name == nullptr) continue;
      // The null third field makes getopt_long return the fourth: colour stands at index 4 of
      // Rules(), so --colour and --color both give 260.
      table.push_back({name, has_arg, nullptr, kFirstRule + static_cast<int>(i)});
    }
  }
  // getopt_long stops at a row of zeros; without it the search would run past the table.
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

std::string OptionName(int value) {
  if (value >= kFirstRule && value - kFirstRule < static_cast<int>(Rules().size())) {
    return std::string("--") + Rules()[static_cast<std::size_t>(value - kFirstRule)].name;
  }
  return std::string("-") + static_cast<char>(value);
}

// What getopt_long refused: an option it does not know, one that abbreviates several, or a value
// given to an option that takes none.
std::string RefusedOption(std::string_view argument, int option_value) {
  // A rule's number arrives here only when getopt_long knew the option: --mono=1 gives "--mono
  // takes no value".
  if (option_value >= kFirstRule) return OptionName(option_value) + " takes no value";
  // For a short option optopt holds the letter; for a long one that was not matched it is 0.
  if (option_value != 0) {
    return "unknown option: -" + std::string(1, static_cast<char>(option_value));
  }
  // The name without dashes and value: in --ma=x the = is at 4, so 2 characters are taken, ma.
  // Without an =, find gives npos, and npos - 2 still exceeds the length, so the rest is taken
  // whole.
  const std::string_view typed = argument.substr(2, argument.find('=') - 2);
  std::vector<std::string> matches;
  for (const OptionRule& rule : Rules()) {
    // Aliases are left out, as getopt_long does not count them as separate options. The name ma
    // matches make-exams and map-quiz.
    if (std::string_view(rule.name).starts_with(typed)) matches.push_back(rule.name);
  }
  // The name is empty for --=x and would match each rule, so that is reported as unknown instead.
  if (!typed.empty() && matches.size() > 1) {
    std::string names;
    for (const std::string& match : matches) names += (names.empty() ? "--" : ", --") + match;
    return "ambiguous option: --" + std::string(typed) + " (" + names + ")";
  }
  return "unknown option: " + ShownName(argument);
}

// The mix of options, once all are read: each tool's own options go with it alone.
std::string MixError(const ToolOptions& tool, const RecordOptions& record, bool map_quiz,
                     std::size_t loose_arguments) {
  // The tests run in order and the first that fails gives the message, so the rules for a tool's
  // own options come before the needs of the chosen mode. An empty result means that the mix is
  // accepted.
  if (map_quiz && tool.mode != ToolMode::kNone) {
    return "--map-quiz goes with the screens, not a tool";
  }
  const bool exam_options = tool.forms != 0 || tool.answer_key || tool.print || tool.name_line ||
                            tool.answer_sheet || tool.key_sheet;
  const bool writes_files = tool.mode == ToolMode::kMakeExams || tool.mode == ToolMode::kImport ||
                            tool.mode == ToolMode::kExport;
  if (tool.format_given && tool.mode != ToolMode::kProgress) return "--format goes with --progress";
  if (tool.strict && tool.mode != ToolMode::kCheck) return "--strict goes with --check";
  if ((!tool.import_format.empty() || tool.title) && tool.mode != ToolMode::kImport) {
    return "--from and --title go with --import";
  }
  if (tool.out_folder && !writes_files) return "--out goes with --make-exams, --import or --export";
  if (exam_options && tool.mode != ToolMode::kMakeExams) {
    return "--forms, --key, --print and the sheets go with --make-exams";
  }
  // ParseName also sets record.wanted, so this comes before the next test to name the option
  // really typed. It is needed for --progress too, which the next test lets through.
  if (record.name && tool.mode != ToolMode::kNone) return "--name goes with the quizzes";
  if (record.wanted && tool.mode != ToolMode::kNone && tool.mode != ToolMode::kProgress) {
    return "--record and --practice go with the quizzes or --progress";
  }
  switch (tool.mode) {
    case ToolMode::kNone:
      return "";
    case ToolMode::kProgress:
      // --practice sets wanted, which the test above allows with --progress, so it is refused by
      // itself here.
      if (record.practice) return "--practice goes with the quizzes, not with --progress";
      // Only --record=FILE sets record.file, so a bare --record beside plain files passes.
      if (record.file && loose_arguments > 0) {
        return "--progress reads --record=FILE or the FILEs given, not both";
      }
      return "";
    case ToolMode::kCheck:
      if (tool.files.empty()) return "--check needs at least one FILE";
      return "";
    case ToolMode::kMakeExams:
      if (loose_arguments > 0) return "--make-exams takes one FILE";
      if (tool.forms == 0) return "--make-exams needs --forms N";
      if (tool.out_folder && tool.print) return "--out and --print do not go together";
      if (tool.print && (tool.answer_sheet || tool.key_sheet)) {
        return "--answer-sheet and --key-sheet write files, not with --print";
      }
      return "";
    case ToolMode::kImport:
      if (loose_arguments > 0) return "--import takes one FILE";
      return "";
    case ToolMode::kExport:
      if (tool.files.empty()) return "--export needs at least one FILE";
      return "";
  }
  return "";
}

}  // namespace

// Fills options as it reads, so after kError, kHelp or kVersion they may hold part of the command
// line. error gets the reason with kError, is empty with kRun and is left alone by help and
// version.
OptionsResult ParseOptions(const std::vector<std::string>& arguments, MachineOptions& options,
                           std::string& error) {
  // getopt_long may reorder what it is given: it gets copies.
  std::vector<std::string> copies{"volandra"};
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // getopt_long gets pointers into the strings, so copies must not grow from here on: moving its
  // strings could leave argv dangling.
  for (std::string& copy : copies) argv.push_back(copy.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());
  const std::vector<option> long_options = LongOptions();

  // optind 0 makes glibc start afresh, forgetting any earlier reading; opterr 0 and the leading
  // ':' keep it from printing. The leading '-' hands over plain arguments in their places.
  optind = 0;
  opterr = 0;
  std::size_t loose_arguments = 0;
  for (;;) {
    const int found = getopt_long(argc, argv.data(), "-:h", long_options.data(), nullptr);
    if (found == -1) break;
    if (found == 1) {
      // A plain argument is a file to check.
      options.tool.files.emplace_back(optarg);
      ++loose_arguments;
      continue;
    }
    // Help ends the reading at once: a mistake after it goes unseen, while a refused option before
    // it has already returned an error.
    if (found == 'h') return OptionsResult::kHelp;
    if (found == '?') {
      // optind has moved past a refused long option, which is thus the argument before it. Within
      // a group of letters such as -xy it may not have moved yet, but there RefusedOption uses
      // optopt alone.
      error = RefusedOption(argv[optind - 1], optopt);
      return OptionsResult::kError;
    }
    if (found == ':') {
      // found is ':' here and optopt holds the option's number: --seed as the last argument gives
      // "--seed needs a value".
      error = OptionName(optopt) + " needs a value";
      return OptionsResult::kError;
    }
    // The other results have been dealt with above, so found is kFirstRule or more: 258 is index
    // 2, seed.
    const OptionRule& rule = Rules()[static_cast<std::size_t>(found - kFirstRule)];
    if (!rule.apply) {
      return std::string_view(rule.name) == "help" ? OptionsResult::kHelp : OptionsResult::kVersion;
    }
    // A string_view must not be made from a null pointer, which optarg is for a switch.
    const std::string_view value = optarg != nullptr ? optarg : "";
    if (const ValueCheck check = rule.apply(options, value); !check) {
      // A refusal with words of its own is shown as it is; --format=xml has none and gets the
      // general message with the option's name and value.
      error = !check.words().empty()
                  ? check.words()
                  : "bad value for " + OptionName(found) + ": " + ShownName(value);
      return OptionsResult::kError;
    }
  }
  // What follows "--".
  for (int i = optind; i < argc; ++i) {
    options.tool.files.emplace_back(argv[static_cast<std::size_t>(i)]);
    ++loose_arguments;
  }
  // Judged after the reading, since the tool may follow its files: a.tst --check is accepted. With
  // no mode chosen, files holds plain arguments only, so front() is the first of them.
  if (loose_arguments > 0 && options.tool.mode == ToolMode::kNone) {
    error = "unexpected argument: " + ShownName(options.tool.files.front());
    // The value of --record is taken only after an =, so in --record my.tsv the name arrives as a
    // plain argument, hence the hint.
    if (options.record.wanted && !options.record.file)
      error += " (a record file is given as --record=FILE)";
    return OptionsResult::kError;
  }
  error = MixError(options.tool, options.record, options.map_quiz, loose_arguments);
  if (error.empty() && options.plain && options.tool.mode != ToolMode::kNone) {
    error = "--plain goes with the screens, not with " + ModeName(options.tool.mode);
  }
  return error.empty() ? OptionsResult::kRun : OptionsResult::kError;
}

// Nothing here is derived from Rules(), so an option added there has to be described here by hand.
// The build switches match those in ParseSound and ParsePrinter, which keeps the help from
// offering alsa or cups where the parser refuses them.
std::string UsageText() {
  std::string text =
      "Usage: volandra [OPTION]...\n"
      "       volandra --check [--strict] FILE...\n"
      "       volandra --make-exams FILE --forms N [OPTION]...\n"
      "       volandra --progress [--record=FILE | FILE...] [--format=text|tsv|csv]\n"
      "       volandra --import FILE [--from=csv|gift|aiken] [--title=TEXT] [--out DIR]\n"
      "       volandra --export=gift|moodle-xml|qti FILE... [--out DIR]\n"
      "A full-screen study and quiz program about the fifty United States.\n"
      "These options choose how the program's PC is made:\n"
      "  --seed N               seed the random generator (same seed and keys: same run)\n"
      "  --mono, --colour       answer the monochrome query (default: monochrome when\n"
      "                         NO_COLOR is set or the terminal has fewer than 8 colours;\n"
      "                         --color is --colour)\n"
      "  --plain                no screen control: each screen's text as lines on standard\n"
      "                         output, keys as lines from standard input (a line answers\n"
      "                         a line entry; at a one-key question its first character is\n"
      "                         the key, an empty line Enter); a named key on a line of its\n"
      "                         own: {esc} {enter} {f1}..{f12} {up} {down} {left} {right}\n"
      "                         {pgup} {pgdn} {home} {end} {ins} {del}\n";
#ifdef VOLANDRA_WITH_ALSA
  text +=
      "  --sound=alsa|wav:FILE|none\n"
      "                         where tones go (default alsa; silent when no device opens)\n";
#else
  text += "  --sound=wav:FILE|none  where tones go (default none)\n";
#endif
  text +=
      "  --drive X=DIR          drive X: is the folder DIR (repeatable; default A: is the\n"
      "                         current folder, then the sample tests; B: the current folder)\n";
#ifdef VOLANDRA_WITH_CUPS
  text +=
      "  --printer=cups|cups:QUEUE|file:PATH\n"
      "                         where printed tests go (default: the CUPS default\n"
      "                         destination; file: appends to the file)\n";
#else
  text +=
      "  --printer=file:PATH    where printed tests go: appended to the file (default: no\n"
      "                         printer, which reports itself not ready)\n";
#endif
  text +=
      "  --record[=FILE]        keep every judged quiz answer in the study record FILE\n"
      "                         (default $XDG_STATE_HOME/volandra/record.tsv, that is\n"
      "                         ~/.local/state/volandra/record.tsv)\n"
      "  --practice             the quizzes practise the states the record says are missed,\n"
      "                         again until right, mixed with new and known ones (implies\n"
      "                         --record)\n"
      "  --map-quiz             start with the map quiz, Name the state (then the main menu)\n"
      "  --name=NAME            the student's name, kept in the record (implies --record)\n"
      "Teachers' tools, which run instead of the screens:\n"
      "  --check FILE...        check test files; problems are shown as FILE:LINE: error: ...\n"
      "                         and FILE:LINE: warning: ... (exit 0: every file loads,\n"
      "                         1: one does not; with --strict, 1 also for a warning)\n"
      "  --make-exams FILE --forms N [--key] [--out DIR | --print] [--seed N]\n"
      "      [--name-line] [--answer-sheet] [--key-sheet]\n"
      "                         write N randomized forms as exam files XX_A.EXM ... in DIR\n"
      "                         (default: the current folder), with answer keys for --key,\n"
      "                         or send them to the --printer; a seed repeats the forms;\n"
      "                         --name-line heads each form with lines for name, date and\n"
      "                         class; --answer-sheet writes XX_A.SHT ... with numbered\n"
      "                         blanks, --key-sheet XX_KEYS.TXT with every form's answers\n"
      "  --progress [--record=FILE] [--format=text|tsv|csv]\n"
      "                         the study record's report: answers and share right per\n"
      "                         kind, sessions, tests, the states missed most, by box\n"
      "  --progress FILE... [--format=text|tsv|csv]\n"
      "                         the class: each student by name, share right per kind,\n"
      "                         sessions, trend, tests, the states the most students miss\n"
      "                         (exit 1: a record cannot be read)\n"
      "  --import FILE [--from=csv|gift|aiken] [--title=TEXT] [--out DIR]\n"
      "                         make the test file XX.TST in DIR from a spreadsheet's CSV\n"
      "                         (question, right answer, wrong answers), GIFT or Aiken\n"
      "                         (default: told by FILE's name and content); the title is\n"
      "                         --title, GIFT's $CATEGORY or FILE's name (exit 1: a question\n"
      "                         cannot become a test's, and nothing is written)\n"
      "  --export=gift|moodle-xml|qti FILE... [--out DIR]\n"
      "                         write each test as XX.gift or XX.xml for Moodle's question\n"
      "                         bank, or as XX.zip, a QTI 2.1 package for most platforms\n"
      "  --help                 show this help and exit\n"
      "  --version              show the version and exit\n";
  return text;
}

}  // namespace volandra
