/*
 * Reads the trimmed lines one by one and sorts them into questions and errors that end up in the
 * same result. Text lines gather until the first option, options gather until the answer line, and
 * the answer line closes the question, good or bad, and clears the state for the next one. A
 * question with an error is dropped, but the questions after it are still read. Finish has to run
 * after the last line, since it alone notices a question left open.
 */
#include "exams/aiken_questions.h"

#include <optional>
#include <utility>

#include "console/string_helpers.h"
#include "machine/ascii.h"

namespace volandra {
namespace {

// The option's letter and text, when the line is an option ("B. text" or "B) text").
std::optional<std::pair<char, std::string>> Option(const std::string& line) {
  // The line comes in trimmed, so a letter and its mark with no text behind them are two
  // characters and make no option. Small letters do not count either.
  if (line.size() < 3 || line[0] < 'A' || line[0] > 'Z' || (line[1] != '.' && line[1] != ')') ||
      (line[2] != ' ' && line[2] != '\t')) {
    return std::nullopt;
  }
  return std::pair(line[0], TrimBlanks(line.substr(3), " \t"));
}

// The text after "ANSWER:" (in any case), when the line is the answer line.
std::optional<std::string> AnswerLine(const std::string& line) {
  if (line.size() < 7 || !SameIgnoringCase(line.substr(0, 7), "ANSWER:")) return std::nullopt;
  return TrimBlanks(line.substr(7), " \t");
}

class AikenReader {
 public:
  explicit AikenReader(ImportedQuestions& read) : read_(read) {}

  void Line(int line, const std::string& text) {
    if (text.empty()) {
      // Between the text and the options, or between options, an empty line changes nothing.
      return;
    }
    if (const std::optional<std::string> answer = AnswerLine(text)) return End(line, *answer);
    const std::optional<std::pair<char, std::string>> option = Option(text);
    // Before there is question text, a line such as "A. text" is taken as the question itself.
    if (option && !question_.text.empty()) {
      const char expected = static_cast<char>('A' + options_.size());
      if (option->first != expected) {
        return Fail(line, "option " + std::string(1, option->first) + " stands where " +
                              std::string(1, expected) + " comes next.");
      }
      options_.push_back({line, option->second});
      return;
    }
    if (!options_.empty()) {
      return Fail(line, "a line that is neither an option (\"" +
                            std::string(1, static_cast<char>('A' + options_.size())) +
                            ". ...\") nor the answer (\"ANSWER: A\").");
    }
    if (question_.text.empty()) question_.line = line;
    question_.text.push_back({line, text});
  }

  void Finish() {
    // A question that failed already has its error, so a missing answer line adds no second one.
    if (!question_.text.empty() && !failed_) {
      read_.errors.push_back({question_.line, "the question has no ANSWER: line."});
    }
  }

 private:
  void End(int line, const std::string& letter) {
    if (!failed_) Finished(line, letter);
    question_ = {};
    options_.clear();
    failed_ = false;
  }

  void Finished(int line, const std::string& letter) {
    if (question_.text.empty()) return Fail(line, "an answer line with no question before it.");
    if (options_.empty()) return Fail(question_.line, "the question has no options (\"A. ...\").");
    // A small letter is accepted as well. With three options the range is A to C, because 'A' + 3
    // is the first letter past them.
    if (letter.size() != 1 || UpperAscii(letter[0]) < 'A' ||
        UpperAscii(letter[0]) >= static_cast<char>('A' + options_.size())) {
      if (letter.find_first_of(",; ") != std::string::npos) {
        return Fail(line, "more than one answer is right; a test question has one.");
      }
      return Fail(line, "the answer is \"" + letter + "\", not the letter of an option (A to " +
                            std::string(1, static_cast<char>('A' + options_.size() - 1)) + ").");
    }
    // The right option goes first and the others follow in their order: with options A to D and
    // the answer C, the index is 2 and the choices become C, A, B, D.
    const std::size_t right = static_cast<std::size_t>(UpperAscii(letter[0]) - 'A');
    question_.choices.push_back(options_[right]);
    for (std::size_t i = 0; i < options_.size(); ++i) {
      if (i != right) question_.choices.push_back(std::move(options_[i]));
    }
    read_.questions.push_back(std::move(question_));
  }

  // The rest of the question is passed over up to its answer line.
  void Fail(int line, std::string words) {
    // Only the first error of a question is kept, as later lines would mostly repeat its
    // consequences.
    if (!failed_) read_.errors.push_back({line, std::move(words)});
    failed_ = true;
  }

  ImportedQuestions& read_;
  ImportedQuestion question_;
  std::vector<SourceText> options_;
  bool failed_ = false;
};

}  // namespace

ImportedQuestions ReadAikenQuestions(const std::vector<std::string>& lines) {
  ImportedQuestions read;
  AikenReader reader(read);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    reader.Line(static_cast<int>(i) + 1, TrimBlanks(lines[i], " \t"));
  }
  reader.Finish();
  return read;
}

}  // namespace volandra
