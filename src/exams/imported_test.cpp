/*
 * Turns the questions a reader took apart into one test, or into the list of reasons why there is
 * none. Utf8Lines prepares the lines before a reader sees them; MakeImportedTest then converts and
 * checks the title and each question. One Problems object goes through all the steps, and checking
 * goes on after most errors, so that one run reports as many as it can. Any error, the reader's
 * own included, means no test; warnings let it through.
 */
#include "exams/imported_test.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "console/string_helpers.h"
#include "exams/file_text.h"
#include "machine/cp437.h"

namespace volandra {
namespace {

// What word processors and spreadsheets put in for the plain characters a PC has.
constexpr std::pair<char32_t, std::string_view> kPlainForms[] = {
    {U'\u2018', "'"},  {U'\u2019', "'"},   {U'\u201A', "'"},  {U'\u2032', "'"},
    {U'\u201C', "\""}, {U'\u201D', "\""},  {U'\u201E', "\""}, {U'\u2033', "\""},
    {U'\u2010', "-"},  {U'\u2011', "-"},   {U'\u2013', "-"},  {U'\u2014', "-"},
    {U'\u2212', "-"},  {U'\u2026', "..."}, {U'\u2009', " "},  {U'\u202F', " "},
};

// The forms are string literals, so the views stay valid in the map where InCp437 keeps them.
std::string_view PlainForm(char32_t code_point) {
  for (const auto& [fancy, plain] : kPlainForms) {
    if (fancy == code_point) return plain;
  }
  return "?";
}

// At least four hexadecimal digits, more when the number needs them: U+2019, but U+1F600.
std::string CodePointName(char32_t code_point) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code_point));
  return name;
}

// Collects the problems of one reading, each at its line.
class Problems {
 public:
  void Error(int line, std::string words) { errors_.push_back({line, std::move(words)}); }
  void Warn(int line, std::string words) { warnings_.push_back({line, std::move(words)}); }
  bool HasErrors() const { return !errors_.empty(); }
  std::size_t ErrorCount() const { return errors_.size(); }

  // Moves the reader's problems in. This comes before the test is made, so that HasErrors counts
  // them too.
  void Take(std::vector<TestFileProblem>& errors, std::vector<TestFileProblem>& warnings) {
    for (TestFileProblem& e : errors) errors_.push_back(std::move(e));
    for (TestFileProblem& w : warnings) warnings_.push_back(std::move(w));
  }

  // The sort is stable: problems of one line stay in the order they were found, the reader's
  // first. The lists are moved out, so this is the last use of the object.
  void MoveInto(ImportOutcome& outcome) {
    const auto by_line = [](const TestFileProblem& a, const TestFileProblem& b) {
      return a.line < b.line;
    };
    std::stable_sort(errors_.begin(), errors_.end(), by_line);
    std::stable_sort(warnings_.begin(), warnings_.end(), by_line);
    outcome.errors = std::move(errors_);
    outcome.warnings = std::move(warnings_);
  }

 private:
  std::vector<TestFileProblem> errors_;
  std::vector<TestFileProblem> warnings_;
};

// The text in code page 437, as the program shows it, without blanks at its ends. A character
// the PC lacks becomes its plain form or "?", and the warning says so: text is never changed
// without a word.
std::string InCp437(const SourceText& source, Problems& problems) {
  const std::optional<std::vector<char32_t>> code_points = DecodeUtf8(source.text);
  std::string text;
  if (!code_points) return text;  // Utf8Lines has told of the line
  std::map<char32_t, std::string_view> told;
  for (const char32_t code_point : *code_points) {
    // A tab becomes one blank and adds no warning.
    if (code_point == '\t') {
      text += ' ';
      continue;
    }
    const std::optional<std::uint8_t> code = Cp437FromUnicode(code_point);
    // Codes below 32 are the console's controls, though the PC has glyphs for most.
    if (code && *code >= 32) {
      text += static_cast<char>(*code);
      continue;
    }
    const std::string_view plain = PlainForm(code_point);
    text += plain;
    // The map keeps one entry per character, so a dash used five times in this piece of text gives
    // one warning. The same dash in another line or answer is told again there.
    told.emplace(code_point, plain);
  }
  for (const auto& [code_point, plain] : told) {
    // A control character is named by its number alone.
    const std::string shown = code_point < 32 || code_point == 127
                                  ? CodePointName(code_point)
                                  : Utf8Of(code_point) + " (" + CodePointName(code_point) + ")";
    problems.Warn(source.line, shown + " is not in code page 437: the test has " +
                                   std::string(plain) + " instead.");
  }
  return TrimBlanks(text);
}

// Question text of at most kLongestShownLine characters a line, broken at blanks. A word longer
// than a line stays whole.
void AppendWrapped(std::string line, std::vector<std::string>& lines) {
  // The blank may stand just after the last character that fits, so the search includes position
  // `longest`. With a limit of 10, "aaaa bbbb cccc" is cut at position 9 into "aaaa bbbb" and
  // "cccc". When no blank comes that early, the first one after the limit ends the long word's
  // line. An empty line is added as it is, which keeps empty lines inside a question.
  const std::size_t longest = kLongestShownLine;
  while (line.size() > longest) {
    std::size_t cut = line.rfind(' ', longest);
    if (cut == std::string::npos || cut == 0) cut = line.find(' ', longest);
    if (cut == std::string::npos) break;
    lines.push_back(TrimBlanks(line.substr(0, cut)));
    line = TrimBlanks(line.substr(cut + 1));
  }
  lines.push_back(std::move(line));
}

std::string AnswerName(std::size_t index) {
  return index == 0 ? "the right answer" : "wrong answer " + NumberText(static_cast<long>(index));
}

// The question as a test holds it, or nothing after telling why.
std::optional<TestQuestion> MakeQuestion(const ImportedQuestion& imported, Problems& problems) {
  // `problems` is shared by the whole reading, so only a rise in the count shows that this
  // question failed.
  const std::size_t errors_before = problems.ErrorCount();
  std::vector<std::string> lines;
  for (const SourceText& source : imported.text) {
    std::string line = InCp437(source, problems);
    // Tested before the wrapping, so that a source line gives one error however many lines it is
    // broken into.
    if (line.find('\\') != std::string::npos) {
      problems.Error(source.line,
                     "the question holds a backslash, which ends a question's text in a test "
                     "file.");
    }
    AppendWrapped(std::move(line), lines);
  }
  // Empty lines at either end show nothing.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const auto first = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return !line.empty(); });
  lines.erase(lines.begin(), first);
  if (lines.empty()) problems.Error(imported.line, "the question has no text.");
  // Counted after the wrapping: a single long source line can be too much by itself.
  if (lines.size() > static_cast<std::size_t>(kMostQuestionLines)) {
    problems.Error(imported.line, "the question takes " +
                                      NumberText(static_cast<long>(lines.size())) +
                                      " lines of at most " + NumberText(kLongestShownLine) +
                                      " characters; a test question holds " +
                                      NumberText(kMostQuestionLines) + ".");
  }
  if (imported.choices.size() > static_cast<std::size_t>(kMostChoices)) {
    problems.Error(imported.line,
                   "the question has " +
                       CountText(static_cast<long>(imported.choices.size()), "answer") +
                       "; a test question holds " + NumberText(kMostChoices) + ".");
  }
  TestQuestion question;
  for (std::size_t i = 0; i < imported.choices.size(); ++i) {
    const SourceText& source = imported.choices[i];
    std::string choice = InCp437(source, problems);
    if (choice.empty()) problems.Error(source.line, AnswerName(i) + " is empty.");
    // Only the first character matters in an answer; a backslash further on is kept.
    if (choice.starts_with('\\')) {
      problems.Error(source.line, AnswerName(i) +
                                      " begins with a backslash, which makes a question line of "
                                      "it in a test file.");
    }
    // A long answer is only warned about and goes into the test whole.
    if (choice.size() > static_cast<std::size_t>(kLongestShownLine)) {
      problems.Warn(source.line, AnswerName(i) + " is " +
                                     CountText(static_cast<long>(choice.size()), "character") +
                                     "; printed and screen lines take " +
                                     NumberText(kLongestShownLine) + ".");
    }
    question.choices.push_back(std::move(choice));
  }
  if (problems.ErrorCount() != errors_before) return std::nullopt;
  // The backslash on the last line ends the question's text, which is why the text itself may hold
  // none.
  if (!lines.empty()) lines.back() += '\\';
  for (std::string& line : lines) question.text_lines.push_back(std::move(line));
  return question;
}

// The number of choices most questions have; of two as common, the one that comes first.
int CommonCount(const std::vector<ImportedQuestion>& questions) {
  // The second pass follows the file's order and takes only a higher tally, which settles ties:
  // with 4, 3, 3 and 4 choices the result is 4. Without questions it is 0.
  std::map<std::size_t, int> tally;
  for (const ImportedQuestion& question : questions) ++tally[question.choices.size()];
  std::size_t common = 0;
  int most = 0;
  for (const ImportedQuestion& question : questions) {
    const int seen = tally[question.choices.size()];
    if (seen > most) {
      most = seen;
      common = question.choices.size();
    }
  }
  return static_cast<int>(common);
}

// Measured after the conversion to code page 437, where a character is one byte, and with the
// closing backslash.
std::size_t TextBytes(const TestQuestion& question) {
  std::size_t bytes = 0;
  for (const std::string& line : question.text_lines) bytes += line.size();
  for (const std::string& choice : question.choices) bytes += choice.size();
  return bytes;
}

std::string MakeTitle(const SourceText& source, Problems& problems) {
  std::string title = InCp437(source, problems);
  // A quoted title ends at the next double quote.
  if (title.find('"') != std::string::npos) {
    // Done after the conversion, which itself makes plain double quotes of typographic ones; those
    // must become single too.
    std::replace(title.begin(), title.end(), '"', '\'');
    problems.Warn(source.line,
                  "the title's double quotes become single ones: a test file's title ends at a "
                  "double quote.");
  }
  if (title.size() > static_cast<std::size_t>(kLongestTitle)) {
    problems.Warn(source.line,
                  "the title is " + CountText(static_cast<long>(title.size()), "character") +
                      "; the page header leaves room for " + NumberText(kLongestTitle) + ".");
  }
  return title;
}

}  // namespace

// The caller chooses the title: one found by the reader in `read.title` is not looked at here.
ImportOutcome MakeImportedTest(const SourceText& title, ImportedQuestions read) {
  Problems problems;
  problems.Take(read.errors, read.warnings);
  LoadedTest test;
  test.title = MakeTitle(title, problems);
  // Found before any question is checked, since each is compared with it.
  const int count = CommonCount(read.questions);
  test.choice_count = count;
  std::size_t text_bytes = test.title.size();
  bool too_much_text = false;
  for (std::size_t i = 0; i < read.questions.size(); ++i) {
    const ImportedQuestion& imported = read.questions[i];
    // Reached at the first question beyond the limit. The error stands at its line, and the rest
    // are not checked.
    if (i == static_cast<std::size_t>(kMostQuestions)) {
      problems.Error(imported.line, "the file holds more than " + NumberText(kMostQuestions) +
                                        " questions, the most a test may hold.");
      break;
    }
    // The question still goes through MakeQuestion, so that its other problems are told in the
    // same run.
    if (static_cast<int>(imported.choices.size()) != count) {
      problems.Error(
          imported.line,
          "the question has " + CountText(static_cast<long>(imported.choices.size()), "answer") +
              " where most have " + NumberText(count) + "; a test has one number of choices.");
    }
    std::optional<TestQuestion> question = MakeQuestion(imported, problems);
    if (!question) continue;
    text_bytes += TextBytes(*question);
    // The flag lets this be told once, at the question that passes the limit, and not again at
    // each one after it. Questions that failed add nothing to the sum.
    if (text_bytes > kMostTextBytes && !too_much_text) {
      too_much_text = true;
      problems.Error(imported.line,
                     "the questions hold more than " +
                         NumberText(static_cast<long>(kMostTextBytes / (1024 * 1024))) +
                         " MB of text, the most a test may hold.");
    }
    test.questions.push_back(std::move(*question));
  }
  // Only when nothing else went wrong: an error already told by the reader may be the reason that
  // no question was found.
  if (read.questions.empty() && !problems.HasErrors()) {
    problems.Error(1, "the file holds no questions.");
  }
  ImportOutcome outcome;
  if (!problems.HasErrors()) {
    // No question was left out at this point: skipping one or stopping early goes with an error.
    test.question_count = static_cast<int>(test.questions.size()) - 1;
    outcome.test = std::move(test);
  }
  // Must follow the HasErrors test above, because it empties the lists that HasErrors looks at.
  problems.MoveInto(outcome);
  return outcome;
}

std::vector<std::string> Utf8Lines(std::vector<std::string> lines,
                                   std::vector<TestFileProblem>& errors) {
  // The mark is valid UTF-8 and would pass the check below, staying in front of the first line's
  // text.
  if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) lines.front().erase(0, 3);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (DecodeUtf8(lines[i])) continue;
    errors.push_back(
        {static_cast<int>(i) + 1, "the line is not UTF-8 text; save the file as UTF-8."});
    // Emptied and not removed, so that the lines after it keep their numbers.
    lines[i].clear();
  }
  return lines;
}

}  // namespace volandra
