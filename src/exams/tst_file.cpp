#include "exams/tst_file.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "console/console.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/file_text.h"
#include "exams/on_screen_exam.h"
#include "machine/ascii.h"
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

// One reading of a file: its lines, what the caller is told of them, and the warnings found.
class Reader {
 public:
  Reader(TestFileLines& lines, const TestFileReading& reading) : lines_(lines), reading_(reading) {}

  // The next line; false at the end of the file or on a read failure.
  bool Next() {
    if (!lines_.Next()) return false;
    if (reading_.each_line) reading_.each_line(lines_);
    return true;
  }
  std::string_view Text() const { return lines_.Text(); }
  std::string_view Whole() const { return lines_.Whole(); }
  bool HasTab() const { return lines_.HasTab(); }

  // True once the lines read hold more text than a test may.
  bool TooMuchText() const { return lines_.TextBytes() > kMostTextBytes; }

  int LineNumber() const { return lines_.Number(); }
  bool ReadFailed() const { return lines_.Failed(); }
  const std::string& StopReason() const { return lines_.StopReason(); }
  bool KeepsQuestions() const { return reading_.keep_questions; }
  void Warn(std::string words) { warnings_.push_back({LineNumber(), std::move(words)}); }
  std::vector<TestFileProblem> TakeWarnings() { return std::move(warnings_); }

 private:
  TestFileLines& lines_;
  const TestFileReading& reading_;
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
  reader.Warn(std::string(what) + " is " + CountText(static_cast<long>(length), "character") +
              "; printed and screen lines take " + NumberText(kLongestShownLine) + ".");
}

// Most lines are short and begin with text: the checks below are made inline for them.
void CheckLength(Reader& reader, std::string_view what, std::size_t length) {
  if (length > kLongestShownLine) [[unlikely]]
    WarnOfLength(reader, what, length);
}

void WarnOfLeadingTab(Reader& reader, std::string_view what) {
  reader.Warn(std::string(what) + " starts with a tab, which is dropped like a blank.");
}

void CheckLeadingTab(Reader& reader, std::string_view what) {
  if (reader.HasTab() && reader.Whole().starts_with('\t')) [[unlikely]] {
    WarnOfLeadingTab(reader, what);
  }
}

// The text as shown: with its tabs expanded, when it has any.
std::string_view Shown(const Reader& reader, std::string_view text, std::string& expanded) {
  if (!reader.HasTab()) return text;
  expanded = ExpandTabs(text);
  return expanded;
}

// Reads question `number` into `question` (when the reading keeps them); a failure when the file
// breaks the format.
Outcome<> ReadQuestion(Reader& reader, int number, int choice_count, TestQuestion& question) {
  std::string expanded;
  int line_count = 0;
  // Lines after the end marker are never shown.
  bool closed = false;
  for (int i = 1; i <= choice_count; ++i) {
    for (;;) {
      if (!reader.Next()) {
        if (reader.ReadFailed()) return Failure{reader.StopReason()};
        return Failure{"question " + NumberText(number) + " ends after " + NumberText(i - 1) +
                       " of " + CountText(choice_count, "choice") + "."};
      }
      if (reader.TooMuchText()) {
        return Failure{"the test holds more than " +
                       NumberText(static_cast<long>(kMostTextBytes / (1024 * 1024))) +
                       " MB of text, the most a test may hold."};
      }
      const std::string_view line = reader.Text();
      if (line.empty() || line.front() != '\\') break;
      if (line_count == kMostQuestionLines) {
        return Failure{"question " + NumberText(number) + " has more than " +
                       NumberText(kMostQuestionLines) + " question lines."};
      }
      ++line_count;
      CheckLeadingTab(reader, "question line");
      if (line.size() > 1 && line[1] == '\t') {
        reader.Warn("question text starts with a tab, which becomes 8 blanks.");
      }
      const std::string_view text = Shown(reader, line.substr(1), expanded);
      if (reader.KeepsQuestions()) question.text_lines.emplace_back(text);
      const std::size_t marker = text.find('\\');
      if (!closed) CheckLength(reader, "question line", std::min(marker, text.size()));
      closed = closed || marker != std::string_view::npos;
    }
    CheckLeadingTab(reader, "choice");
    const std::string_view choice = Shown(reader, reader.Text(), expanded);
    if (reader.KeepsQuestions()) question.choices.emplace_back(choice);
    CheckLength(reader, "choice", choice.size());
  }
  return {};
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

Outcome<TestFileHeader> ReadFirstLine(std::string_view line) {
  const Header header = ParseHeader(line);
  const Outcome<int> question_count =
      WholeCount(header.question_count, "questions", 0, kMostQuestions);
  if (!question_count) return Failure{question_count.words()};
  const Outcome<int> choice_count = WholeCount(header.choice_count, "choices", 1, kMostChoices);
  if (!choice_count) return Failure{choice_count.words()};
  return TestFileHeader{header.title, *question_count, *choice_count};
}

TestFileOutcome ReadTestFile(InputFile& file, const std::function<void(int)>& before_question) {
  TestFileLines lines(file);
  TestFileReading reading;
  reading.before_question = before_question;
  return ReadTestFile(lines, reading);
}

TestFileOutcome ReadTestFile(TestFileLines& lines, const TestFileReading& reading) {
  Reader reader(lines, reading);
  if (!reader.Next()) {
    if (reader.LineNumber() == 1) return Failed(reader, reader.StopReason());
    return Failed(reader, reader.ReadFailed() ? "the file cannot be read." : "the file is empty.");
  }
  const Outcome<TestFileHeader> header = ReadFirstLine(reader.Whole());
  if (!header) return Failed(reader, header.words());
  LoadedTest test;
  test.title = header->title;
  test.question_count = header->question_count;
  test.choice_count = header->choice_count;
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
  TestQuestion question;
  if (reading.keep_questions)
    test.questions.reserve(static_cast<std::size_t>(test.question_count) + 1);
  for (int q = 1; q <= test.question_count; ++q) {
    if (reading.keep_questions)
      question.choices.reserve(static_cast<std::size_t>(test.choice_count) + 1);
    if (reading.before_question) reading.before_question(q);
    const Outcome<> read = ReadQuestion(reader, q, test.choice_count, question);
    if (!read) return Failed(reader, read.words());
    if (reading.keep_questions) test.questions.push_back(std::exchange(question, {}));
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
