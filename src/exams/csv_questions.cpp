/*
 * Turns the lines of a CSV file into questions in two stages. The splitter walks the lines with
 * one read position, a line and a place in it, and hands out a row at a time; a quoted cell may
 * carry that position over several lines. Each row then becomes a question whose first choice is
 * the right answer. Both stages add to the same result, and cells keep their line numbers so that
 * errors can point into the file.
 */
#include "exams/csv_questions.h"

#include <array>
#include <utility>

#include "console/string_helpers.h"
#include "machine/ascii.h"

namespace volandra {
namespace {

struct Cell {
  int line = 0;
  std::string text;
};

using Row = std::vector<Cell>;

// The separator that the line uses most outside quotes; a comma when there is none.
char SeparatorOf(std::string_view line) {
  constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (const char c : line) {
    // A doubled quote switches the state twice and so changes nothing.
    if (c == '"') quoted = !quoted;
    for (std::size_t i = 0; i < kSeparators.size(); ++i) {
      if (!quoted && c == kSeparators[i]) ++counts[i];
    }
  }
  std::size_t best = 0;
  for (std::size_t i = 1; i < counts.size(); ++i) {
    // Only a higher count wins, so a tie goes to the earlier separator: one comma and one
    // semicolon give the comma.
    if (counts[i] > counts[best]) best = i;
  }
  return kSeparators[best];
}

// Splits the lines into rows of cells.
class CsvSplitter {
 public:
  CsvSplitter(const std::vector<std::string>& lines, std::size_t first, char separator,
              ImportedQuestions& read)
      : lines_(lines), line_(first), separator_(separator), read_(read) {}

  // The next row; false after the last.
  bool NextRow(Row& row) {
    // The caller moves the row away after each call, so it has to be emptied before it is filled
    // again.
    row.clear();
    if (line_ >= lines_.size()) return false;
    for (;;) {
      Cell& cell = row.emplace_back();
      cell.line = static_cast<int>(line_) + 1;
      if (!ReadCell(cell.text)) {
        // What the cell left unclosed is no question.
        row.clear();
        // The row is empty but still counts as read: AddQuestion passes over it, and the next call
        // returns false because line_ is already past the end.
        return true;
      }
      // A separator at the very end of the line leads to one more pass, so "a,b," has three cells,
      // the last one empty.
      if (at_ == lines_[line_].size()) {
        NextLine();
        return true;
      }
      ++at_;  // the separator
    }
  }

 private:
  void NextLine() {
    ++line_;
    at_ = 0;
  }

  // Reads the cell at at_ up to the separator or the line end that follows it; false when the
  // file ended inside its quotes.
  bool ReadCell(std::string& text) {
    const std::string& line = lines_[line_];
    std::size_t start = at_;
    while (start < line.size() && line[start] == ' ') ++start;
    if (start == line.size() || line[start] != '"') {
      // The cell is taken from at_, not from start, so its leading blanks stay. Without a further
      // separator, find gives npos and the line's size is used.
      const std::size_t end = std::min(line.find(separator_, at_), line.size());
      text = line.substr(at_, end - at_);
      at_ = end;
      return true;
    }
    // Kept for the error, since line_ moves on while the closing quote is looked for.
    const int opened = static_cast<int>(line_) + 1;
    at_ = start + 1;
    for (;;) {
      const std::string& current = lines_[line_];
      const std::size_t quote = current.find('"', at_);
      if (quote == std::string::npos) {
        text.append(current, at_);
        if (line_ + 1 == lines_.size()) {
          read_.errors.push_back({opened, "the quoted cell that begins here is never closed."});
          line_ = lines_.size();
          return false;
        }
        // The lines come without their ends, so the break inside the quotes is put back here;
        // AddQuestion splits the question at it.
        text += '\n';
        NextLine();
        continue;
      }
      text.append(current, at_, quote - at_);
      at_ = quote + 1;
      // Two quotes stand for one, and the cell goes on: "say ""hi""" in the file gives say "hi".
      if (at_ < current.size() && current[at_] == '"') {
        text += '"';
        ++at_;
        continue;
      }
      break;
    }
    const std::string& current = lines_[line_];
    while (at_ < current.size() && current[at_] == ' ') ++at_;
    if (at_ < current.size() && current[at_] != separator_) {
      read_.errors.push_back({static_cast<int>(line_) + 1,
                              "text follows the closing quote of a cell; a quote inside a "
                              "quoted cell is written twice (\"\")."});
      // Skipping to the separator keeps the promise NextRow relies on, that at_ stands on a
      // separator or at the line's end. The cell keeps what was inside its quotes.
      at_ = std::min(current.find(separator_, at_), current.size());
    }
    return true;
  }

  const std::vector<std::string>& lines_;
  std::size_t line_;
  std::size_t at_ = 0;
  char separator_;
  ImportedQuestions& read_;
};

bool IsBlank(const Cell& cell) {
  return TrimBlanks(cell.text, " \t").empty();
}

bool IsHeader(const Row& row) {
  if (row.empty()) return false;
  const std::string first = TrimBlanks(row.front().text, " \t");
  return SameIgnoringCase(first, "question") || SameIgnoringCase(first, "questions");
}

// Blank cells are dropped only at the end of the row: "Q,A,," has one answer, while "Q,A,,B" keeps
// an empty choice between A and B.
void AddQuestion(Row row, ImportedQuestions& read) {
  while (!row.empty() && IsBlank(row.back())) row.pop_back();
  if (row.empty()) return;
  // The question is added before its cells are checked, so the result can hold a question that
  // also has errors.
  ImportedQuestion& question = read.questions.emplace_back();
  question.line = row.front().line;
  if (row.size() == 1) {
    read.errors.push_back({question.line, "the row has a question and no answers."});
  }
  // Each line break in the cell is a line of the file, so counting up from the row's first line
  // gives every question line its true number.
  int line = row.front().line;
  std::size_t start = 0;
  const std::string& text = row.front().text;
  for (;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    question.text.push_back({line++, text.substr(start, end - start)});
    if (end == text.size()) break;
    start = end + 1;
  }
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i].text.find('\n') != std::string::npos) {
      read.errors.push_back({row[i].line, "an answer holds a line break; a choice is one line."});
    }
    question.choices.push_back({row[i].line, std::move(row[i].text)});
  }
}

}  // namespace

ImportedQuestions ReadCsvQuestions(const std::vector<std::string>& lines) {
  ImportedQuestions read;
  std::size_t first = 0;
  while (first < lines.size() && TrimBlanks(lines[first], " \t").empty()) ++first;
  if (first == lines.size()) return read;
  char separator = SeparatorOf(lines[first]);
  // What some spreadsheets write first to name the separator.
  if (lines[first].size() == 5 && lines[first].starts_with("sep=")) {
    // The named separator replaces the counted one, and the line itself is no row.
    separator = lines[first][4];
    ++first;
  }
  // The splitter starts at `first` but counts lines from the top of the file, so skipped lines do
  // not shift the numbers in errors.
  CsvSplitter splitter(lines, first, separator, read);
  Row row;
  bool first_row = true;
  while (splitter.NextRow(row)) {
    if (first_row && IsHeader(row)) {
      first_row = false;
      continue;
    }
    first_row = false;
    AddQuestion(std::move(row), read);
  }
  return read;
}

}  // namespace volandra
