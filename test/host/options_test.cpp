/*
 * Checks how ParseOptions turns a list of arguments, without the program's name, into a
 * MachineOptions, a result and, on refusal, an error text. Accepted lines are checked by the
 * fields they set, refused ones by kError and mostly by the exact words, so a changed message has
 * to be changed here too. The tables build fresh options for each case, so that nothing set by one
 * case can carry a later one.
 */
#include "host/options.h"

#include <gtest/gtest.h>

namespace volandra {
namespace {

TEST(OptionsTest, AcceptedForms) {
  MachineOptions options;
  std::string error;
  // A value may be the next argument or follow an equals sign; both forms are used for the same
  // options here and in the next call.
  ASSERT_EQ(ParseOptions({"--seed", "42", "--mono", "--sound=wav:/tmp/x.wav"}, options, error),
            OptionsResult::kRun);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.monochrome, true);
  EXPECT_EQ(options.sound, "wav:/tmp/x.wav");
  ASSERT_EQ(ParseOptions({"--seed=7", "--colour", "--sound", "none"}, options, error),
            OptionsResult::kRun);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.monochrome, false);
  EXPECT_EQ(options.sound, "none");
  // Only the first equals sign parts option from value, so --drive=B=exams gives B=exams. Drives
  // keep their order and the case of their letter as typed.
  ASSERT_EQ(ParseOptions({"--drive", "c=/srv/tests", "--drive=B=exams"}, options, error),
            OptionsResult::kRun);
  EXPECT_EQ(options.drives, (std::vector<std::string>{"c=/srv/tests", "B=exams"}));
  // No call so far has named a printer, so the default still stands.
  EXPECT_EQ(options.printer, kDefaultPrinter);
#ifdef VOLANDRA_WITH_CUPS
  ASSERT_EQ(ParseOptions({"--printer=cups:exams"}, options, error), OptionsResult::kRun);
  EXPECT_EQ(options.printer, "cups:exams");
#endif
  ASSERT_EQ(ParseOptions({"--printer", "file:/tmp/p.txt"}, options, error), OptionsResult::kRun);
  EXPECT_EQ(options.printer, "file:/tmp/p.txt");
  ASSERT_EQ(ParseOptions({"--check", "a.tst", "B:B.TST"}, options, error), OptionsResult::kRun);
  EXPECT_EQ(options.tool.mode, ToolMode::kCheck);
  EXPECT_FALSE(options.tool.strict);
  // A second object, so that the two files of the parse before stay in options for the check
  // below.
  MachineOptions strict;
  ASSERT_EQ(ParseOptions({"--check", "--strict", "a.tst"}, strict, error), OptionsResult::kRun);
  EXPECT_TRUE(strict.tool.strict);
  EXPECT_EQ(options.tool.files, (std::vector<std::string>{"a.tst", "B:B.TST"}));
  MachineOptions exams;
  // 26 is the highest number of forms taken; RejectedForms has 27 refused.
  ASSERT_EQ(
      ParseOptions({"--make-exams=AL.TST", "--forms", "26", "--key", "--out", "x"}, exams, error),
      OptionsResult::kRun);
  EXPECT_EQ(exams.tool.mode, ToolMode::kMakeExams);
  EXPECT_EQ(exams.tool.files, std::vector<std::string>{"AL.TST"});
  EXPECT_EQ(exams.tool.forms, 26);
  EXPECT_TRUE(exams.tool.answer_key);
  EXPECT_EQ(exams.tool.out_folder, "x");
  MachineOptions plain;
  ASSERT_EQ(ParseOptions({"--plain", "--seed", "3"}, plain, error), OptionsResult::kRun);
  EXPECT_TRUE(plain.plain);
  EXPECT_FALSE(options.plain);
  EXPECT_EQ(ParseOptions({"--help"}, options, error), OptionsResult::kHelp);
  EXPECT_EQ(ParseOptions({"--version"}, options, error), OptionsResult::kVersion);
}

// The conventions getopt_long brings: "--" ends the options, "-" is a file, abbreviations.
TEST(OptionsTest, CommandLineConventions) {
  // Files are gathered in order from both sides of an option: "a", "--check", "b" gives a and b.
  // After "--" even --mono is a file. An option that needs a value takes the next argument
  // whatever it is, so --make-exams gets "--" as its FILE and --forms is still read as an option.
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
  } cases[] = {
      {{"--check", "-"}, {"-"}},
      {{"--check", "--", "--mono", "-"}, {"--mono", "-"}},
      {{"a", "--check", "b"}, {"a", "b"}},
      {{"--che", "/dev/stdin"}, {"/dev/stdin"}},
      {{"--make-ex=AL.TST", "--forms", "3", "--key"}, {"AL.TST"}},
      {{"--make-exams", "--", "--forms", "2"}, {"--"}},
  };
  for (const auto& c : cases) {
    MachineOptions options;
    std::string error;
    EXPECT_NE(ParseOptions(c.arguments, options, error), OptionsResult::kError)
        << c.arguments[0] << ": " << error;
    EXPECT_EQ(options.tool.files, c.files) << c.arguments[0];
  }
  MachineOptions options;
  std::string error;
  // --col begins both --colour and --color and is still taken, as the two mean the same. It comes
  // after --mon, so it decides. The tilde in the drive's folder is kept as typed.
  ASSERT_EQ(ParseOptions({"--se=5", "--mon", "--col", "--dr", "b=~/exams"}, options, error),
            OptionsResult::kRun)
      << error;
  EXPECT_EQ(options.seed, 5u);
  EXPECT_EQ(options.monochrome, false);
  EXPECT_EQ(options.drives, std::vector<std::string>{"b=~/exams"});
  // Of two opposite options the last one counts.
  ASSERT_EQ(ParseOptions({"--mono", "--color"}, options, error), OptionsResult::kRun);
  EXPECT_EQ(options.monochrome, false);
  EXPECT_EQ(ParseOptions({"--vers"}, options, error), OptionsResult::kVersion);
  EXPECT_EQ(ParseOptions({"--he"}, options, error), OptionsResult::kHelp);
}

// Each refusal says what was wrong in the words a user typed, or the option's full name.
TEST(OptionsTest, RefusalsNameTheFault) {
  // An unknown option is repeated with its value, --bogus=1, but a known one is told by its full
  // name even when shortened: --mon=yes is answered with --mono. An ambiguous one, --pr=x, is told
  // without its value and with all the names it could mean.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--bogus=1"}, "unknown option: --bogus=1"},
      {{"-x"}, "unknown option: -x"},
      {{"--pr=x"}, "ambiguous option: --pr (--printer, --print, --practice, --progress)"},
      {{"--mon=yes"}, "--mono takes no value"},
      {{"--se"}, "--seed needs a value"},
      {{"--seed", "x"}, "bad value for --seed: x"},
      {{"--make-exams", "a", "--make-exams", "b", "--forms", "1"}, "--make-exams takes one FILE"},
      {{"--mono", "--", "a"}, "unexpected argument: a"},
      {{"--plain", "--check", "a"}, "--plain goes with the screens, not with --check"},
      {{"--make-exams", "a", "--forms", "1", "--plain"},
       "--plain goes with the screens, not with --make-exams"},
  };
  for (const auto& c : cases) {
    MachineOptions options;
    std::string error;
    EXPECT_EQ(ParseOptions(c.arguments, options, error), OptionsResult::kError) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(OptionsTest, StudyRecordOptions) {
  const struct {
    std::vector<std::string> arguments;
    // Filled in the order wanted, file, practice, name: {true, std::nullopt, true} is a record
    // wanted, no file named, practice on.
    RecordOptions record;
    ToolMode mode;
    bool tsv;
  } accepted[] = {
      {{}, {}, ToolMode::kNone, false},
      {{"--record"}, {true}, ToolMode::kNone, false},
      {{"--record=r.tsv", "--seed", "3"}, {true, "r.tsv"}, ToolMode::kNone, false},
      {{"--practice"}, {true, std::nullopt, true}, ToolMode::kNone, false},
      {{"--practice", "--record=r.tsv"}, {true, "r.tsv", true}, ToolMode::kNone, false},
      {{"--progress"}, {}, ToolMode::kProgress, false},
      {{"--progress", "--record=r.tsv", "--format=tsv"}, {true, "r.tsv"}, ToolMode::kProgress, true},
      {{"--progress", "a.tsv", "b.tsv", "--format", "text"}, {}, ToolMode::kProgress, false},
      // A name is made one line of UTF-8 text, and implies --record.
      {{"--name=\tAnn\nSmith \xFF "}, {true, std::nullopt, false, "Ann Smith ?"}, ToolMode::kNone,
       false},
  };
  for (const auto& c : accepted) {
    MachineOptions options;
    std::string error;
    ASSERT_EQ(ParseOptions(c.arguments, options, error), OptionsResult::kRun) << error;
    // --practice and --name turn the record on by themselves, while --progress alone leaves it
    // off.
    EXPECT_EQ(options.record.wanted, c.record.wanted);
    EXPECT_EQ(options.record.file, c.record.file);
    EXPECT_EQ(options.record.practice, c.record.practice);
    // In the name case the tab in front and the blank at the end are dropped, the newline becomes
    // a blank, and the byte FF, which UTF-8 never uses, becomes a question mark.
    EXPECT_EQ(options.record.name, c.record.name);
    EXPECT_EQ(options.tool.mode, c.mode);
    EXPECT_EQ(options.tool.tsv, c.tsv);
  }
  // --record takes a file only after an equals sign. In "--record", "r.tsv" the second argument
  // therefore stands alone and is refused, with a hint at the right form, while "--record=" with
  // nothing after it is an error of its own. The other cases are options that do not go together,
  // or that lack the mode they belong to.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } refused[] = {
      {{"--record", "r.tsv"}, "unexpected argument: r.tsv (a record file is given as --record=FILE)"},
      {{"--record="}, "--record= needs a file name after the ="},
      {{"--format=xml", "--progress"}, "bad value for --format: xml"},
      {{"--name=", "--record"}, "--name= needs the student's name"},
      {{"--name=Ann", "--progress"}, "--name goes with the quizzes"},
      {{"--format=tsv"}, "--format goes with --progress"},
      {{"--progress", "--practice"}, "--practice goes with the quizzes, not with --progress"},
      {{"--progress", "--record=r.tsv", "a.tsv"},
       "--progress reads --record=FILE or the FILEs given, not both"},
      {{"--check", "a", "--record"}, "--record and --practice go with the quizzes or --progress"},
      {{"--progress", "--check", "a"}, "--progress and --check do not go together"},
      {{"--strict", "--progress"}, "--strict goes with --check"},
      {{"--map-quiz", "--progress"}, "--map-quiz goes with the screens, not a tool"},
      {{"--check", "a", "--map-quiz"}, "--map-quiz goes with the screens, not a tool"},
  };
  for (const auto& c : refused) {
    MachineOptions options;
    std::string error;
    EXPECT_EQ(ParseOptions(c.arguments, options, error), OptionsResult::kError) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

// Lines that must fail, whatever the words. The limits show in pairs with the accepted forms:
// --forms takes 1 to 26, so 0 and 27 are refused; a drive is a letter, an equals sign and a
// folder, so 1=dir and C:dir are not drives. --make-exams needs --forms and exactly one FILE, and
// --print excludes --out.
TEST(OptionsTest, RejectedForms) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--bogus"},
           {"file.txt"},
           {"--seed"},
           {"--seed=abc"},
           {"--seed=-1"},
           {"--seed="},
           {"--mono=yes"},
           {"--sound=beeper"},
           {"--sound=wav:"},
           {"--drive=1=dir"},
           {"--drive", "C:dir"},
           {"--printer=lpt1"},
           {"--printer=cups:"},
           {"--printer=file:"},
           {"--check"},
           {"--forms", "3"},
           {"--check", "a", "--key"},
           {"--make-exams", "a"},
           {"--make-exams", "a", "--forms", "0"},
           {"--make-exams", "a", "--forms", "27"},
           {"--make-exams", "a", "b", "--forms", "1"},
           {"--make-exams", "a", "--forms", "1", "--print", "--out", "x"},
           {"--check", "b", "--make-exams", "a", "--forms", "1"}}) {
    MachineOptions options;
    std::string error;
    EXPECT_EQ(ParseOptions(arguments, options, error), OptionsResult::kError) << arguments[0];
    // The wording is left open here, but a refusal must say something.
    EXPECT_FALSE(error.empty());
  }
}

TEST(OptionsTest, ImportAndClassPaperOptions) {
  MachineOptions options;
  std::string error;
  // The title holds a comma and a blank and is kept whole, as it is one argument.
  ASSERT_EQ(ParseOptions({"--import", "al.txt", "--from=aiken", "--title", "Alabama, 1986", "--out",
                          "tests"},
                         options, error),
            OptionsResult::kRun)
      << error;
  EXPECT_EQ(options.tool.mode, ToolMode::kImport);
  EXPECT_EQ(options.tool.files, std::vector<std::string>{"al.txt"});
  EXPECT_EQ(options.tool.import_format, "aiken");
  EXPECT_EQ(options.tool.title, "Alabama, 1986");
  EXPECT_EQ(options.tool.out_folder, "tests");
  // Fresh options, because the import mode set above does not go together with --make-exams.
  MachineOptions paper;
  ASSERT_EQ(ParseOptions({"--make-exams", "a", "--forms", "2", "--name-line", "--answer-sheet",
                          "--key-sheet"},
                         paper, error),
            OptionsResult::kRun)
      << error;
  EXPECT_TRUE(paper.tool.name_line && paper.tool.answer_sheet && paper.tool.key_sheet);
  // An option that belongs to another mode is answered with the mode it goes with, not with the
  // one given: --import with --forms names --make-exams. The same words come when no mode is given
  // at all, as for --name-line or --title=T alone.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } refused[] = {
      {{"--import", "a.csv", "b.csv"}, "--import takes one FILE"},
      {{"--import", "a.csv", "--import", "b.csv"}, "--import takes one FILE"},
      {{"--import", "a.csv", "--from=xml"}, "bad value for --from: xml"},
      {{"--import", "a.csv", "--forms", "2"}, "--forms, --key, --print and the sheets go with --make-exams"},
      {{"--import", "a.csv", "--record"}, "--record and --practice go with the quizzes or --progress"},
      {{"--check", "a.csv", "--from=csv"}, "--from and --title go with --import"},
      {{"--title=T"}, "--from and --title go with --import"},
      {{"--out", "x"}, "--out goes with --make-exams, --import or --export"},
      {{"--import", "a.csv", "--make-exams", "b", "--forms", "1"},
       "--import and --make-exams do not go together"},
      {{"--name-line"}, "--forms, --key, --print and the sheets go with --make-exams"},
      {{"--check", "a", "--key-sheet"}, "--forms, --key, --print and the sheets go with --make-exams"},
      {{"--make-exams", "a", "--forms", "1", "--print", "--answer-sheet"},
       "--answer-sheet and --key-sheet write files, not with --print"},
  };
  for (const auto& c : refused) {
    MachineOptions refused_options;
    EXPECT_EQ(ParseOptions(c.arguments, refused_options, error), OptionsResult::kError) << c.error;
    // All cases share one error string, so the exact match also shows that a refusal replaces the
    // words of the one before instead of adding to them.
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace volandra
