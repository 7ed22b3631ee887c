/*
 * Reads GIFT lines into multiple-choice questions, gathering them into a block up to a blank line
 * and handing each block to a BlockReader. Characters carry their file line along, so that
 * questions, answers and errors can say where they stand. The structure is searched for while the
 * escapes are still in place; they are undone once the pieces are cut out. A block that breaks a
 * rule adds an error and no question, and reading goes on with the next block.
 */
#include "exams/gift_questions.h"

#include <optional>
#include <utility>

#include "console/string_helpers.h"
#include "exams/file_text.h"
#include "machine/ascii.h"

namespace volandra {
namespace {

// The characters a backslash takes away their meaning from; "\n" is a line break.
constexpr std::string_view kEscapable = "\\:#={}~n";
constexpr std::string_view kOtherKind = "; a test holds multiple-choice questions only.";

// Text with the line each of its characters came from.
struct Traced {
  std::string text;
  // Entry i is the file line of text[i], so both must grow together.
  std::vector<int> lines;

  void Add(char c, int line) {
    text += c;
    lines.push_back(line);
  }
  void Add(std::string_view more, int line) {
    for (const char c : more) Add(c, line);
  }
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// The first of `wanted` at or after `from` and before `to` that no backslash escapes.
std::size_t FindUnescaped(const std::string& s, std::string_view wanted, std::size_t from,
                          std::size_t to) {
  // Searches text whose escapes are still in place: in a\=b=c the second = is found. A backslash
  // before a character outside kEscapable, or last before the limit, counts as an ordinary one.
  for (std::size_t i = from; i < to; ++i) {
    if (s[i] == '\\' && i + 1 < to && kEscapable.find(s[i + 1]) != std::string_view::npos) {
      ++i;
    } else if (wanted.find(s[i]) != std::string_view::npos) {
      return i;
    }
  }
  return std::string::npos;
}

// The first unescaped `first` that `second` follows.
std::size_t FindPair(const std::string& s, char first, char second, std::size_t from) {
  // Runs to the end of the text, so a caller with a limit must compare the result with it.
  for (std::size_t i = FindUnescaped(s, {&first, 1}, from, s.size()); i != std::string::npos;
       i = FindUnescaped(s, {&first, 1}, i + 1, s.size())) {
    if (i + 1 < s.size() && s[i + 1] == second) return i;
  }
  return std::string::npos;
}

// The text from `from` to `to` with its escapes undone.
Traced Unescaped(const Traced& raw, std::size_t from, std::size_t to) {
  Traced out;
  for (std::size_t i = from; i < to; ++i) {
    const char c = raw.text[i];
    if (c == '\\' && i + 1 < to && kEscapable.find(raw.text[i + 1]) != std::string_view::npos) {
      ++i;
      // The escape \n becomes a real line break here, at which LinesOf later splits; both halves
      // keep the same file line.
      out.Add(raw.text[i] == 'n' ? '\n' : raw.text[i], raw.lines[i]);
    } else {
      out.Add(c, raw.lines[i]);
    }
  }
  return out;
}

// Takes the name without its & and ;, so #233 and #xE9 both give 233. Nothing comes back for an
// unknown or malformed name, and HtmlText then leaves the text as typed.
std::optional<char32_t> EntityValue(std::string_view name) {
  constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
  for (const auto& [named, value] : kNamed) {
    if (name == named) return value;
  }
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  char32_t value = 0;
  const std::string_view digits = name.substr(hex ? 2 : 1);
  // Six digits are at most 0xFFFFFF, so the sum below cannot overflow before its range is checked.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  for (const char c : digits) {
    int digit;
    if (IsAsciiDigit(c)) {
      digit = c - '0';
    } else if (hex && UpperAscii(c) >= 'A' && UpperAscii(c) <= 'F') {
      digit = UpperAscii(c) - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  }
  // Zero, surrogates and values past Unicode's end are refused, so that Utf8Of gets a real
  // character.
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

// Closing block tags count and opening ones do not, so <p>One</p><p>Two</p> breaks once after each
// paragraph.
bool EndsALine(std::string_view tag) {
  if (tag == "br" || tag == "br/") return true;
  constexpr std::string_view kBlocks[] = {"/p",  "/div", "/li", "/tr", "/h1",
                                          "/h2", "/h3",  "/h4", "/h5", "/h6"};
  for (const std::string_view block : kBlocks) {
    if (tag == block) return true;
  }
  return false;
}

// HTML as plain text: the tags go, a paragraph or a <br> ends a line, the entities become their
// characters, and runs of blanks (line ends among them) one blank.
Traced HtmlText(const Traced& in, bool& had_image) {
  Traced out;
  const std::string& s = in.text;
  for (std::size_t i = 0; i < s.size();) {
    const int line = in.lines[i];
    if (IsSpace(s[i])) {
      // Blanks at the start, after a blank or after a line break vanish, so indented HTML leaves
      // no stray blanks in front of a line.
      if (!out.text.empty() && out.text.back() != ' ' && out.text.back() != '\n') {
        out.Add(' ', line);
      }
      ++i;
      continue;
    }
    if (s[i] == '<') {
      const std::size_t end = s.find('>', i);
      // A < that no > follows is text, as in "x < 5".
      if (end == std::string::npos) {
        out.Add(s[i++], line);
        continue;
      }
      std::string tag;
      // The name stops at the first blank, so <br /> gives "br" and an img tag loses its
      // attributes.
      for (std::size_t k = i + 1; k < end && s[k] != ' '; ++k)
        tag += static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
      if (EndsALine(tag)) out.Add('\n', line);
      had_image = had_image || tag == "img" || tag == "img/";
      i = end + 1;
      continue;
    }
    if (s[i] == '&') {
      const std::size_t end = s.find(';', i);
      // The longest name EntityValue can take from digits, such as #x10FFFF, has 8 characters, so
      // this limit loses none and keeps a lone & from pairing with a distant semicolon.
      if (end != std::string::npos && end - i <= 10) {
        if (const std::optional<char32_t> value =
                EntityValue(std::string_view(s).substr(i + 1, end - i - 1))) {
          out.Add(Utf8Of(*value), line);
          // Going on after the semicolon means a result is not read again: &amp;lt; becomes the
          // text &lt;.
          i = end + 1;
          continue;
        }
      }
    }
    out.Add(s[i++], line);
  }
  return out;
}

// The text's lines, each at the line of the file it begins on.
std::vector<SourceText> LinesOf(const Traced& text, int first_line) {
  std::vector<SourceText> lines;
  int line = first_line;
  std::string current;
  // One step past the end, to hand over the last line; an empty text thus gives one empty line at
  // first_line.
  for (std::size_t i = 0; i <= text.text.size(); ++i) {
    if (i == text.text.size() || text.text[i] == '\n') {
      lines.push_back({line, std::move(current)});
      current.clear();
      // Set here too, since a line that stays empty has no first character to take its number
      // from.
      if (i + 1 < text.text.size()) line = text.lines[i + 1];
      continue;
    }
    if (current.empty()) line = text.lines[i];
    current += text.text[i];
  }
  return lines;
}

// An answer as one line: its line ends become blanks.
SourceText OneLine(const Traced& text, int line) {
  std::string one = text.text;
  for (char& c : one) {
    if (c == '\n') c = ' ';
  }
  return {line, std::move(one)};
}

struct Answer {
  int line = 0;
  bool marked_right = false;
  // Empty when the answer has no weight between percent signs, which differs from a weight of 0.
  std::optional<double> weight;
  Traced text;
};

// The name of the kind of question the answers in braces make, when it is not multiple choice.
std::string OtherKind(const Traced& raw, std::size_t from, std::size_t to) {
  // The order of the checks matters: {} and a leading # are settled before the words and signs are
  // looked at. {~a ~b} passes as multiple choice here and is refused in ReadAnswers, since no
  // answer is right.
  const std::string body = TrimBlanks(std::string_view(raw.text).substr(from, to - from), " \t\n");
  if (body.empty()) return "an essay question (no answers)";
  if (body.front() == '#') return "a numerical question";
  // Cutting at # drops feedback, so {TRUE#Well done} still counts as true-false.
  const std::string word = UpperCaseAscii(TrimBlanks(body.substr(0, body.find('#')), " \t\n"));
  if (word == "T" || word == "F" || word == "TRUE" || word == "FALSE") {
    return "a true-false question";
  }
  const std::size_t arrow = FindPair(raw.text, '-', '>', from);
  if (arrow != std::string::npos && arrow < to) return "a matching question";
  if (FindUnescaped(raw.text, "~", from, to) == std::string::npos) {
    return FindUnescaped(raw.text, "=", from, to) == std::string::npos
               ? "answers with no = or ~ before them"
               : "a short-answer question (no wrong answers after ~)";
  }
  return "";
}

// Reads one block, adding its question, errors and warnings to the shared result. It keeps
// references to both, so they must outlive it.
class BlockReader {
 public:
  BlockReader(const Traced& raw, ImportedQuestions& read) : raw_(raw), s_(raw.text), read_(read) {}

  void Read() {
    std::size_t i = SkipSpaces(0);
    if (i == s_.size()) return;
    const int line = raw_.lines[i];
    // The name between the double colons is passed over and not kept.
    if (s_.compare(i, 2, "::") == 0) {
      const std::size_t close = FindPair(s_, ':', ':', i + 2);
      if (close == std::string::npos)
        return Error(line, "the question's name after :: has no closing ::.");
      i = SkipSpaces(close + 2);
    }
    bool html = false;
    if (i < s_.size() && s_[i] == '[') {
      const std::size_t end = s_.find(']', i);
      const std::string format = end == std::string::npos ? "" : s_.substr(i + 1, end - i - 1);
      // Another word in brackets stays part of the question's text. The moodle and markdown marks
      // are removed, but their text is then read as plain.
      if (format == "html" || format == "moodle" || format == "plain" || format == "markdown") {
        html = format == "html";
        i = end + 1;
      }
    }
    const std::size_t open = FindUnescaped(s_, "{", i, s_.size());
    if (open == std::string::npos) {
      return Error(line, "a description with no answers" + std::string(kOtherKind));
    }
    // Looking for either brace shows a second { that comes before the closing one, which means the
    // first set was never closed.
    const std::size_t close = FindUnescaped(s_, "{}", open + 1, s_.size());
    if (close == std::string::npos || s_[close] != '}') {
      return Error(raw_.lines[open], "the answers after { are not closed with }.");
    }
    if (FindUnescaped(s_, "{", close + 1, s_.size()) != std::string::npos) {
      return Error(line, "the text holds more than one set of answers; a test question has one.");
    }
    if (const std::string kind = OtherKind(raw_, open + 1, close); !kind.empty()) {
      return Error(line, kind + std::string(kOtherKind));
    }
    std::vector<Answer> answers;
    const std::size_t errors_before = read_.errors.size();
    ReadAnswers(open + 1, close, answers, line);
    // ReadAnswers reports through the shared list, which may already hold errors of earlier
    // blocks, so the count is compared.
    if (read_.errors.size() != errors_before) return;
    // The answers in the middle of the text leave a gap there.
    Traced text = Unescaped(raw_, i, open);
    const Traced after = Unescaped(raw_, close + 1, s_.size());
    // "The capital of {=France ~Spain} is Paris." becomes "The capital of _____ is Paris.";
    // answers at the end of the text leave no gap.
    if (!TrimBlanks(after.text, " \t\n").empty()) {
      text.Add("_____", raw_.lines[open]);
      text.text += after.text;
      text.lines.insert(text.lines.end(), after.lines.begin(), after.lines.end());
    }
    bool had_image = false;
    if (html) text = HtmlText(text, had_image);
    ImportedQuestion& question = read_.questions.emplace_back();
    question.line = line;
    question.text = LinesOf(text, line);
    // The right answer goes first and the others follow in file order: {~Rome =Paris ~Oslo} gives
    // Paris, Rome, Oslo.
    for (int pass = 0; pass < 2; ++pass) {
      for (Answer& answer : answers) {
        if (IsRight(answer) != (pass == 0)) continue;
        if (html) answer.text = HtmlText(answer.text, had_image);
        question.choices.push_back(OneLine(answer.text, answer.line));
      }
    }
    // Comes after the choices, since an image in one of them sets the flag too.
    if (had_image) read_.warnings.push_back({line, "an image is dropped: a test file holds text."});
  }

 private:
  // Both =Paris and ~%100%Paris count as right.
  static bool IsRight(const Answer& answer) { return answer.marked_right || answer.weight == 100; }

  std::size_t SkipSpaces(std::size_t i) const {
    while (i < s_.size() && IsSpace(s_[i])) ++i;
    return i;
  }

  void Error(int line, std::string words) { read_.errors.push_back({line, std::move(words)}); }

  void ReadAnswers(std::size_t from, std::size_t to, std::vector<Answer>& answers, int line) {
    std::size_t p = FindUnescaped(s_, "=~#", from, to);
    // The first sign may be a #, so feedback before any answer passes this check.
    if (!TrimBlanks(std::string_view(s_).substr(from, std::min(p, to) - from), " \t\n").empty()) {
      return Error(raw_.lines[from],
                   "text before the first answer in braces; each answer begins with = or ~.");
    }
    bool feedback = false;
    while (p != std::string::npos && p < to) {
      if (s_[p] == '#') {
        feedback = true;
        if (s_.compare(p, 4, "####") == 0) break;  // the general feedback, to the end
        // Skips the feedback's words up to the next answer, so they never join the text of the one
        // before.
        p = FindUnescaped(s_, "=~", p + 1, to);
        continue;
      }
      Answer& answer = answers.emplace_back();
      answer.line = raw_.lines[p];
      answer.marked_right = s_[p] == '=';
      std::size_t start = p + 1;
      if (start < to && s_[start] == '%') {
        const std::size_t end = s_.find('%', start + 1);
        // Without a closing percent sign inside the braces, the first one stays part of the
        // answer's text.
        if (end != std::string::npos && end < to) {
          answer.weight = NumericValue(std::string_view(s_).substr(start + 1, end - start - 1));
          start = end + 1;
        }
      }
      // The answer ends at the next unescaped sign, or at the closing brace when none is left.
      p = FindUnescaped(s_, "=~#", start, to);
      answer.text = Unescaped(raw_, start, p == std::string::npos ? to : p);
    }
    if (feedback)
      read_.warnings.push_back({line, "the feedback after # is dropped: a test file has none."});
    int right = 0;
    for (const Answer& answer : answers) {
      if (IsRight(answer)) {
        ++right;
      } else if (answer.weight && *answer.weight > 0) {
        return Error(answer.line,
                     "an answer is partly right (a weight above 0%)" + std::string(kOtherKind));
      }
    }
    if (right == 0) return Error(line, "no answer is marked right with =.");
    if (right > 1) return Error(line, "more than one answer is right; a test question has one.");
  }

  const Traced& raw_;
  const std::string& s_;
  ImportedQuestions& read_;
};

// The name of the category's last level: a path's levels are separated by "/", and "//" is a
// "/" in a name.
std::string CategoryName(std::string_view path) {
  // Each single slash starts the name afresh, so Biology/Unit 1/Pass//Fail gives Pass/Fail.
  std::string name;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '/') {
      name += path[i];
    } else if (i + 1 < path.size() && path[i + 1] == '/') {
      name += '/';
      ++i;
    } else {
      name.clear();
    }
  }
  return TrimBlanks(name, " \t");
}

}  // namespace

ImportedQuestions ReadGiftQuestions(const std::vector<std::string>& lines) {
  ImportedQuestions read;
  Traced block;
  const auto end_block = [&] {
    if (!block.text.empty()) BlockReader(block, read).Read();
    // Emptied for the next block; an empty block also makes further blank lines harmless.
    block = {};
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string trimmed = TrimBlanks(lines[i], " \t");
    if (trimmed.empty()) {
      end_block();
      continue;
    }
    // A comment line does not end the block, so it may stand between a question's lines.
    if (trimmed.starts_with("//")) continue;
    // Inside a block the same words are question text. The first category gives the title and
    // later ones are passed over.
    if (block.text.empty() && trimmed.starts_with("$CATEGORY:")) {
      if (!read.title)
        read.title = SourceText{line, CategoryName(std::string_view(trimmed).substr(10))};
      continue;
    }
    if (!block.text.empty()) block.Add('\n', line);
    // The line goes in untrimmed; the trimmed copy serves the tests above.
    block.Add(lines[i], line);
  }
  // The last block may have no blank line after it.
  end_block();
  return read;
}

}  // namespace volandra
