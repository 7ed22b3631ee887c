#include "exams/tst_file.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "console/console.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/file_text.h"
#include "exams/on_screen_exam.h"
#include "machine/ascii.h"
#include "machine/chunked_input_file.h"
#include "machine/outcome.h"
#include "machine/small_sort.h"

namespace volandra {
namespace {

// The row of the format report that the program's own lines leave empty.
constexpr int kProblemRow = 5;

void Report(Console& console, std::initializer_list<std::string_view> lines,
            std::string_view problem = "") {
  ClearScreen(console);
  Beep(console);
  int row = 1;
  for (const std::string_view line : lines) PrintAt(console, row++, 1, line);
  if (!problem.empty()) PrintAt(console, kProblemRow, 1, problem);
  WaitForEnter(console);
  console.failure_flag = true;
}

void ReportNotOpened(Console& console) {
  Report(console, {" The test file is NOT on this DISK/DRIVE/PATH.",
                   " BE sure the correct one is in place."});
}

void ReportBadFormat(Console& console, const TestFileProblem& error) {
  Report(
      console,
      {"  THE TEST IS APPARENTLY NOT FORMATED PROPERLY.  SEE THE",
       "TEST DOCUMENTATION AND THE QUIZ WITH AN ASCii WORDPROCESSOR.", "MAKE CHANGES AS REQUIRED."},
      "Line " + NumberText(error.line) + ": " + error.words);
}

static_assert(ChunkedInputFile::kLongestLine == 65536, "the too-long words name the length");

// One reading of a file: the lines as they come, and the warnings found on them.
class Reader {
 public:
  explicit Reader(InputFile& file) : file_(file) {}

  // The next line as CP437 text without blanks or tabs at either end; false at the end of the
  // file or on a read failure. `raw` keeps it as the file has it.
  bool Next(std::string& line, std::string& raw) {
    const InputFile::Result result = file_.ReadLine(raw);
    if (result == InputFile::Result::kTooLong) {
      // The line is there, at its own number, though it is not read.
      ++line_number_;
      failure_ = "line " + NumberText(line_number_) + " is longer than 65,536 characters.";
    } else if (result == InputFile::Result::kError) {
      failure_ = "the file cannot be read after this line.";
    }
    if (result != InputFile::Result::kLine) return false;
    ++line_number_;
    if (line_number_ == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);  // a UTF-8 mark
    raw = FileTextToCp437(raw);
    line = TrimBlanks(raw, " \t");  // editors leave either at a line's ends
    text_bytes_ += line.size();
    return true;
  }

  // True once the lines read hold more text than a test may.
  bool TooMuchText() const { return text_bytes_ > kMostTextBytes; }

  int LineNumber() const { return line_number_; }
  bool ReadFailed() const { return !failure_.empty(); }
  // Why the reading stopped short, in an error's words.
  const std::string& StopReason() const { return failure_; }
  void Warn(std::string words) { warnings_.push_back({line_number_, std::move(words)}); }
  std::vector<TestFileProblem> TakeWarnings() { return std::move(warnings_); }

 private:
  InputFile& file_;
  int line_number_ = 0;
  std::string failure_;
  std::size_t text_bytes_ = 0;
  std::vector<TestFileProblem> warnings_;
};

struct Header {
  std::string title;
  std::string_view question_count;
  std::string_view choice_count;
};

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// Drops the text up to and including the next comma (all of it when there is none).
void SkipPastComma(std::string_view& text) {
  const std::size_t comma = text.find(',');
  text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
}

std::string_view CountField(std::string_view& text) {
  SkipBlanks(text);
  const std::size_t end = std::min(text.find_first_of(", \t"), text.size());
  const std::string_view field = text.substr(0, end);
  text.remove_prefix(end);
  // A blank ends the number as a comma does; a comma after the blanks still belongs to it.
  SkipBlanks(text);
  if (!text.empty() && text.front() == ',') text.remove_prefix(1);
  return field;
}

Header ParseHeader(std::string_view line) {
  Header header;
  SkipBlanks(line);
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    const std::size_t quote = std::min(line.find('"'), line.size());
    header.title = line.substr(0, quote);
    line.remove_prefix(quote);
  } else {
    header.title = line.substr(0, line.find(','));
  }
  header.title = ExpandTabs(header.title);
  SkipPastComma(line);
  header.question_count = CountField(line);
  header.choice_count = CountField(line);
  return header;
}

// A number begins with a digit, or with a sign or a point before one.
bool IsNumber(std::string_view field) {
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) field.remove_prefix(1);
  if (!field.empty() && field[0] == '.') field.remove_prefix(1);
  return !field.empty() && IsAsciiDigit(field[0]);
}

// A count as the error words quote it: a long one is cut, so that the report keeps to its row.
std::string QuotedCount(std::string_view field) {
  constexpr std::size_t kLongestQuoted = 12;
  if (field.size() <= kLongestQuoted) return std::string(field);
  return std::string(field.substr(0, kLongestQuoted)) + "...";
}

// The count as a whole number (rounded) from `lowest` to `highest`.
Outcome<int> WholeCount(std::string_view field, std::string_view what, int lowest, int highest) {
  const std::string range = NumberText(lowest) + " to " + NumberText(highest);
  if (!IsNumber(field)) {
    return Failure{"the number of " + std::string(what) + " is missing or not a number (" + range +
                   ")."};
  }
  const double rounded = std::nearbyint(NumericValue(field));
  if (!(rounded >= lowest && rounded <= highest)) {
    return Failure{"the number of " + std::string(what) + " is " + QuotedCount(field) + ", not " +
                   range + "."};
  }
  return static_cast<int>(rounded);
}

void WarnOfLength(Reader& reader, std::string_view what, std::size_t length) {
  if (length <= kLongestShownLine) return;
  reader.Warn(std::string(what) + " is " + CountText(static_cast<long>(length), "character") +
              "; printed and screen lines take " + NumberText(kLongestShownLine) + ".");
}

void WarnOfLeadingTab(Reader& reader, std::string_view what, const std::string& raw) {
  if (!raw.empty() && raw.front() == '\t') {
    reader.Warn(std::string(what) + " starts with a tab, which is dropped like a blank.");
  }
}

// Reads question `number`; a failure when the file breaks the format.
Outcome<TestQuestion> ReadQuestion(Reader& reader, int number, int choice_count) {
  TestQuestion question;
  const std::string name = "question " + NumberText(number);
  std::string line;
  std::string raw;
  // Lines after the end marker are never shown.
  bool closed = false;
  for (int i = 1; i <= choice_count; ++i) {
    for (;;) {
      if (!reader.Next(line, raw)) {
        if (reader.ReadFailed()) return Failure{reader.StopReason()};
        return Failure{name + " ends after " + NumberText(i - 1) + " of " +
                       CountText(choice_count, "choice") + "."};
      }
      if (reader.TooMuchText()) {
        return Failure{"the test holds more than " +
                       NumberText(static_cast<long>(kMostTextBytes / (1024 * 1024))) +
                       " MB of text, the most a test may hold."};
      }
      if (line.empty() || line.front() != '\\') break;
      if (question.LineCount() == kMostQuestionLines) {
        return Failure{name + " has more than " + NumberText(kMostQuestionLines) +
                       " question lines."};
      }
      WarnOfLeadingTab(reader, "question line", raw);
      if (line.size() > 1 && line[1] == '\t') {
        reader.Warn("question text starts with a tab, which becomes 8 blanks.");
      }
      const std::string& text = question.text_lines.emplace_back(ExpandTabs(line.substr(1)));
      if (!closed) WarnOfLength(reader, "question line", TextBeforeBackslash(text).size());
      closed = closed || text.find('\\') != std::string::npos;
    }
    WarnOfLeadingTab(reader, "choice", raw);
    question.choices.push_back(ExpandTabs(line));
    WarnOfLength(reader, "choice", question.choices.back().size());
  }
  return question;
}

TestFileOutcome Failed(Reader& reader, std::string words) {
  TestFileOutcome outcome;
  outcome.error = {std::max(reader.LineNumber(), 1), std::move(words)};
  outcome.warnings = reader.TakeWarnings();
  return outcome;
}

// The states sorted by name stand in the order of the state list.
std::string ListedStateName(const StateData& data, int list_number) {
  std::vector<std::string> names;
  for (int n = 1; n <= 50; ++n) names.push_back(data.state_table[n].name);
  SmallSort(names.begin(), names.end());
  return list_number >= 1 && list_number <= 50 ? names[list_number - 1] : "";
}

}  // namespace

TestFileOutcome ReadTestFile(InputFile& file, const std::function<void(int)>& before_question) {
  Reader reader(file);
  std::string first_line;
  std::string raw;
  if (!reader.Next(first_line, raw)) {
    if (reader.LineNumber() == 1) return Failed(reader, reader.StopReason());
    return Failed(reader, reader.ReadFailed() ? "the file cannot be read." : "the file is empty.");
  }
  const Header header = ParseHeader(raw);
  const Outcome<int> question_count =
      WholeCount(header.question_count, "questions", 0, kMostQuestions);
  if (!question_count) return Failed(reader, question_count.words());
  const Outcome<int> choice_count = WholeCount(header.choice_count, "choices", 1, kMostChoices);
  if (!choice_count) return Failed(reader, choice_count.words());
  LoadedTest test;
  test.title = header.title;
  test.question_count = *question_count;
  test.choice_count = *choice_count;
  if (test.title.size() > kLongestTitle) {
    reader.Warn("title is " + CountText(static_cast<long>(test.title.size()), "character") +
                "; the page header leaves room for " + NumberText(kLongestTitle) + ".");
  }
  if (test.choice_count > kChoicesInOneColumn) {
    reader.Warn(CountText(test.choice_count, "choice") +
                " per question; the on-screen test shows more than " +
                NumberText(kChoicesInOneColumn) + " in columns, with long choices cut short.");
  }
  // Questions are added as they are read: the announced count is not trusted.
  for (int q = 1; q <= test.question_count; ++q) {
    if (before_question) before_question(q);
    Outcome<TestQuestion> question = ReadQuestion(reader, q, test.choice_count);
    if (!question) return Failed(reader, question.words());
    test.questions.push_back(std::move(*question));
  }
  TestFileOutcome outcome;
  outcome.test = std::move(test);
  outcome.warnings = reader.TakeWarnings();
  return outcome;
}

std::optional<LoadedTest> LoadTestFile(Console& console, const StateData& data,
                                       std::string_view path, int list_number) {
  ClearWindow(console, 15, 1, 22, 80, 0, 0);
  console.failure_flag = false;
  std::unique_ptr<InputFile> file = console.machine.drives.OpenForReading(path);
  if (file == nullptr) {
    ReportNotOpened(console);
    return std::nullopt;
  }
  const std::string progress =
      "    LOADING ** " + ListedStateName(data, list_number) + " ** TEST FILE, Question #";
  TestFileOutcome outcome = ReadTestFile(*file, [&](int question) {
    MoveCursor(console, 19, 3);
    PrintText(console, progress);
    PrintNumber(console, question);
  });
  if (!outcome.test) ReportBadFormat(console, outcome.error);
  return std::move(outcome.test);
}

}  // namespace volandra
