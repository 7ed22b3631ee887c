#include "exams/test_file.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "console/console.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "exams/file_text.h"

namespace volandra {
namespace {

constexpr int kMostQuestionLines = 5;
// Each choice needs a letter.
constexpr int kMostChoices = 26;

void Report(Console& console, std::initializer_list<std::string_view> lines) {
  ClearScreen(console);
  Beep(console);
  int row = 1;
  for (const std::string_view line : lines) {
    MoveCursor(console, row++, 1);
    PrintText(console, line);
  }
  WaitForEnter(console);
  console.failure_flag = true;
}

void ReportNotOpened(Console& console) {
  Report(console, {" The test file is NOT on this DISK/DRIVE/PATH.",
                   " BE sure the correct one is in place."});
}

void ReportBadFormat(Console& console) {
  Report(console, {"  THE TEST IS APPARENTLY NOT FORMATED PROPERLY.  SEE THE",
                   "TEST DOCUMENTATION AND THE QUIZ WITH AN ASCii WORDPROCESSOR.",
                   "MAKE CHANGES AS REQUIRED."});
}

// The next line of the file as CP437 text without blanks at either end; false at the end of the
// file or on a read failure.
bool NextLine(InputFile& file, std::string& line) {
  if (file.ReadLine(line) != InputFile::Result::kLine) return false;
  line = TrimBlanks(FileTextToCp437(line));
  return true;
}

struct Header {
  std::string title;
  double question_count = 0;
  double choice_count = 0;
};

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// Drops the text up to and including the next comma (all of it when there is none).
void SkipPastComma(std::string_view& text) {
  const std::size_t comma = text.find(',');
  text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
}

double CountField(std::string_view& text) {
  SkipBlanks(text);
  const std::size_t end = std::min(text.find_first_of(", "), text.size());
  const double value = NumericValue(text.substr(0, end));
  text.remove_prefix(end);
  // A blank ends the number as a comma does; a comma after the blanks still belongs to it.
  SkipBlanks(text);
  if (!text.empty() && text.front() == ',') text.remove_prefix(1);
  return value;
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
  SkipPastComma(line);
  header.question_count = CountField(line);
  header.choice_count = CountField(line);
  return header;
}

// Sets `count` to the value rounded to a whole number; false when that is out of range.
bool WholeCount(double value, int lowest, int highest, int& count) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= lowest && rounded <= highest)) return false;
  count = static_cast<int>(rounded);
  return true;
}

// The states sorted by name stand in the order of the state list.
std::string ListedStateName(const StateData& data, int list_number) {
  std::vector<std::string> names;
  for (int n = 1; n <= 50; ++n) names.push_back(data.state_table[n].name);
  std::sort(names.begin(), names.end());
  return list_number >= 1 && list_number <= 50 ? names[list_number - 1] : "";
}

// Reads one question; false when the file breaks the format or the test's text grows past
// kMostTestTextBytes (`text_bytes` counts it up).
bool ReadQuestion(InputFile& file, int choice_count, TestQuestion& question,
                  std::size_t& text_bytes) {
  std::string line;
  const auto next = [&] {
    if (!NextLine(file, line)) return false;
    text_bytes += line.size();
    return text_bytes <= kMostTestTextBytes;
  };
  question.choices.reserve(static_cast<std::size_t>(choice_count) + 1);
  for (int i = 1; i <= choice_count; ++i) {
    if (!next()) return false;
    while (!line.empty() && line.front() == '\\') {
      if (question.LineCount() == kMostQuestionLines) return false;
      question.text_lines.push_back(line.substr(1));
      if (!next()) return false;
    }
    question.choices.push_back(line);
  }
  return true;
}

bool ReadTest(Console& console, const StateData& data, InputFile& file, int list_number,
              LoadedTest& test) {
  std::string first_line;
  if (file.ReadLine(first_line) != InputFile::Result::kLine) return false;
  if (first_line.starts_with("\xEF\xBB\xBF")) first_line.erase(0, 3);  // an editor's UTF-8 mark
  const Header header = ParseHeader(FileTextToCp437(first_line));
  test.title = header.title;
  if (!WholeCount(header.question_count, 0, kMostTestQuestions, test.question_count) ||
      !WholeCount(header.choice_count, 1, kMostChoices, test.choice_count)) {
    return false;
  }
  const std::string progress =
      "    LOADING ** " + ListedStateName(data, list_number) + " ** TEST FILE, Question #";
  // Questions are added as they are read: the announced count is not trusted.
  std::size_t text_bytes = test.title.size();
  for (int q = 1; q <= test.question_count; ++q) {
    MoveCursor(console, 19, 3);
    PrintText(console, progress);
    PrintNumber(console, q);
    TestQuestion question;
    if (!ReadQuestion(file, test.choice_count, question, text_bytes)) return false;
    test.questions.push_back(std::move(question));
  }
  return true;
}

}  // namespace

std::optional<LoadedTest> LoadTestFile(Console& console, const StateData& data,
                                       std::string_view path, int list_number) {
  ClearWindow(console, 15, 1, 22, 80, 0, 0);
  console.failure_flag = false;
  std::unique_ptr<InputFile> file = console.machine.drives.OpenForReading(path);
  if (file == nullptr) {
    ReportNotOpened(console);
    return std::nullopt;
  }
  LoadedTest test;
  if (!ReadTest(console, data, *file, list_number, test)) {
    ReportBadFormat(console);
    return std::nullopt;
  }
  return test;
}

}  // namespace volandra
