/*
 * Writes a test as forms that differ in the order of questions and choices. The constructor lays
 * out every question line and choice once and keeps the bytes, and Write then puts the pieces
 * together in the order each form asks for, so several forms can share one layout. While the
 * questions are written, the answer key and the right positions are gathered; the key can
 * therefore only follow the last question. Question and choice numbers count from 1, and entry 0
 * of their tables is a filler.
 */
#include "exams/exam_form.h"

#include <algorithm>
#include <cstring>

#include "console/string_helpers.h"
#include "exams/forms.h"

namespace volandra {
namespace {

// A printed page takes a page break once its count of lines is above this.
constexpr int kPageLines = 54;
// Where a question's first and later lines, a choice's letter and a choice's text start.
constexpr int kFirstLineColumn = 6;
constexpr int kNextLineColumn = 3;
constexpr int kLetterColumn = 5;
// The letter, its parenthesis and a blank fill columns 5 to 7, so the text starts at 8.
constexpr int kChoiceColumn = kLetterColumn + 3;

// The number as NumberWithSign (a positive one) and NumberInTwoColumns write it, at `out`; its
// length.
std::size_t AppendNumber(char* out, int n, std::size_t least_digits) {
  // The number must be 0 or above. Its digits come out last first and are then copied backwards: 7
  // with at least two digits gives " 7" and the length 2. No end mark is written.
  char digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  std::size_t length = 0;
  for (std::size_t i = count; i < least_digits; ++i) out[length++] = ' ';
  while (count > 0) out[length++] = digits[--count];
  return length;
}

}  // namespace

FormWriter::FormWriter(const LoadedTest& test, bool printer)
    : test_(test), printer_(printer), scratch_(printer ? kPrinterWidth : 0) {
  questions_.resize(static_cast<std::size_t>(test.question_count) + 1);
  for (int q = 1; q <= test.question_count; ++q) {
    const TestQuestion& question = test.questions[static_cast<std::size_t>(q)];
    LaidQuestion& laid = questions_[static_cast<std::size_t>(q)];
    laid.first_piece = pieces_.size();
    const std::vector<ShownLine> lines = ShownQuestionLines(question);
    laid.shown_lines = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int column = i == 0 ? kFirstLineColumn : kNextLineColumn;
      // On the printer a closing line starts one column further right, at 7 when it is the first
      // line and at 4 otherwise.
      Lay(lines[i].text, lines[i].closing && printer ? column + 1 : column);
    }
    for (int j = 1; j <= test.choice_count; ++j) {
      Lay(question.choices[static_cast<std::size_t>(j)], kChoiceColumn);
    }
    // The number and its mark, a line end and blanks before each piece, the letters.
    std::size_t most = 16 + static_cast<std::size_t>(test.choice_count) * (kChoiceColumn + 2);
    // WriteQuestionBlock never enlarges the buffer, so it has to fit the largest question here.
    // With four choices this is 16 + 4 * 10 = 56 bytes, plus each piece and 2 more for it.
    for (std::size_t k = laid.first_piece; k < pieces_.size(); ++k) most += pieces_[k].size + 2;
    block_.resize(std::max(block_.size(), most));
  }
}

void FormWriter::Lay(std::string_view cp437, int column) {
  scratch_.TabTo(column);
  scratch_.Text(cp437);
  scratch_.EndLine();
  // The place is kept as an offset, since bytes_ may move in memory as it grows, and it has to be
  // taken before the piece is appended.
  pieces_.push_back({bytes_.size(), scratch_.Output().size(), column});
  bytes_ += scratch_.Output();
  scratch_.Clear();
}

void FormWriter::PutPiece(Block& block, const Piece& piece) const {
  std::string_view bytes = std::string_view(bytes_).substr(piece.at, piece.size);
  // A piece begins with the blanks from column 1 to its own; from elsewhere the tab is made anew.
  if (block.column != 1) {
    block.TabTo(piece.column);
    bytes.remove_prefix(static_cast<std::size_t>(piece.column - 1));
  }
  block.Put(bytes);
  // Each piece ends its line.
  block.column = 1;
}

std::vector<int> FormWriter::Write(OutputTarget& target, const FormSpec& form, Random& random,
                                   const FormSteps& steps) {
  // Everything left from the form before is reset, so one writer can write form after form.
  page_number_ = 1;
  page_line_count_ = 0;
  answer_key_.clear();
  right_positions_.assign(static_cast<std::size_t>(test_.question_count) + 1, 0);
  WritePageHeader(target, form, steps);
  if (form.name_line) WriteNameLines(target, form);
  for (int p = 1; p <= test_.question_count; ++p) {
    WriteQuestionBlock(target, form, random, p);
    if (steps.after_question) steps.after_question(p);
    // The count is looked at only after a whole question, so none is split between pages. A
    // question of one line with four choices counts 7; after the header's 4 and the name lines' 5,
    // the seventh such question brings the count to 58 and causes the break. After the last
    // question there is no break, which would leave a page with only a header.
    if (printer_ && page_line_count_ > kPageLines && p != test_.question_count) {
      target.FormFeed();
      WritePageHeader(target, form, steps);
    }
    target.WriteFull();
  }
  if (form.output == ExamOutput::kPrinterRandomized) target.FormFeed();
  if (form.answer_key) WriteAnswerKey(target, form, steps);
  // The member is moved out and left without a defined content; the next call assigns it anew.
  return std::move(right_positions_);
}

void FormWriter::WritePageHeader(OutputTarget& target, const FormSpec& form,
                                 const FormSteps& steps) {
  if (printer_ && steps.before_page) steps.before_page();
  target.EndLine();
  target.Text(form.page_header);
  target.TabTo(56);
  target.Text("Page " + NumberInTwoColumns(page_number_));
  target.EndLine();
  target.EndLine();
  target.EndLine();
  ++page_number_;
  // The count starts over with the header's four line ends, so it has to change together with the
  // lines above.
  page_line_count_ = 4;
}

void FormWriter::WriteNameLines(OutputTarget& target, const FormSpec& form) {
  target.Text(NameLine());
  target.EndLine();
  target.EndLine();
  target.Text(form.answer_sheet
                  ? "Write the letter of the best answer by its number on the answer sheet."
                  : "Circle the letter of the best answer to each question.");
  target.EndLine();
  target.EndLine();
  target.EndLine();
  page_line_count_ += 5;
}

// Writes the question shown at the position, and keeps its answer key.
void FormWriter::WriteQuestionBlock(OutputTarget& target, const FormSpec& form, Random& random,
                                    int position) {
  const LaidQuestion& question =
      questions_[static_cast<std::size_t>(form.question_order[static_cast<std::size_t>(position)])];
  // In file order each position shows the choice of the same number and nothing is drawn from
  // `random`. Otherwise choice_order_[j] is the number of the choice shown at position j.
  if (form.output == ExamOutput::kPrinterInFileOrder) {
    choice_order_.resize(static_cast<std::size_t>(test_.choice_count) + 1);
    for (std::size_t j = 0; j < choice_order_.size(); ++j) choice_order_[j] = static_cast<int>(j);
  } else {
    MakeRandomOrder(random, test_.choice_count, choice_order_);
  }
  Block block{block_.data()};
  const std::size_t digits = AppendNumber(block.end, position, 2);
  block.end[digits] = printer_ ? '.' : ':';
  block.end += digits + 1;
  // The next free column, counted from 1: two digits and the mark fill columns 1 to 3, which gives
  // 4.
  block.column = static_cast<int>(digits) + 2;
  for (int i = 0; i < question.shown_lines; ++i) {
    PutPiece(block, pieces_[question.first_piece + static_cast<std::size_t>(i)]);
  }
  const std::size_t first_choice =
      question.first_piece + static_cast<std::size_t>(question.shown_lines);
  // The letter, as a piece from column 1 would have it.
  char letter[] = "    a) ";
  static_assert(sizeof letter == kChoiceColumn,
                "blanks to the letter's column, the letter, \") \"");
  for (int j = 1; j <= test_.choice_count; ++j) {
    letter[kLetterColumn - 1] = SmallLetter(j);
    std::string_view shown(letter, kChoiceColumn - 1);
    // Only a question without any shown line gets here with the number still on the line; every
    // piece leaves the column at 1.
    if (block.column != 1) {
      block.TabTo(kLetterColumn);
      shown.remove_prefix(kLetterColumn - 1);
    }
    block.Put(shown);
    block.column = kChoiceColumn;
    PutPiece(block, pieces_[first_choice + static_cast<std::size_t>(
                                               choice_order_[static_cast<std::size_t>(j)] - 1)]);
  }
  block.Put("\r\n");
  // The block is laid out as the target would lay it: it ends a line.
  target.LaidOut(
      std::string_view(block_.data(), static_cast<std::size_t>(block.end - block_.data())), 1);
  page_line_count_ += question.shown_lines + test_.choice_count + 2;
  right_positions_[static_cast<std::size_t>(position)] = RightPosition(choice_order_);
  answer_key_ += RightLetter(choice_order_);
  // One digit per choice keeps each question's part of the key equally long, which WriteAnswerKey
  // needs to find it. The order 3, 1, 4, 2 adds "3142" after the letter, and a choice number 10
  // adds "0".
  for (std::size_t j = 1; j < choice_order_.size(); ++j) {
    answer_key_ += static_cast<char>('0' + choice_order_[j] % 10);
  }
}

void FormWriter::WriteAnswerKey(OutputTarget& target, const FormSpec& form,
                                const FormSteps& steps) {
  if (steps.before_key) steps.before_key();
  if (!printer_) {
    target.EndLine();
    target.EndLine();
  }
  target.Text(form.page_header);
  target.EndLine();
  target.EndLine();
  // As AnswerKeyLine gives them: the position after a blank, its letter, its digits.
  const std::size_t per_position = static_cast<std::size_t>(test_.choice_count) + 1;
  // With four choices a part is 5 characters long, so that of position 3 starts at 10: first the
  // letter, then the four digits.
  for (int p = 1; p <= test_.question_count; ++p) {
    const std::string_view key =
        std::string_view(answer_key_)
            .substr(static_cast<std::size_t>(p - 1) * per_position, per_position);
    char number[12];
    line_.assign(1, ' ');
    line_.append(number, AppendNumber(number, p, 1));
    line_ += ' ';
    line_ += key.front();
    line_ += ' ';
    line_ += key.substr(1);
    target.Text(line_);
    target.EndLine();
    target.WriteFull();
  }
  if (printer_) target.FormFeed();
}

// The line is 77 characters long, and the form and the answer sheet share it.
std::string NameLine() {
  return "Name: " + std::string(30, '_') + "  Date: " + std::string(12, '_') +
         "  Class: " + std::string(12, '_');
}

// The name line and the answer sheet setting are not touched here and stay as FormSpec starts
// them.
FormSpec DescribeVersion(const LoadedTest& test, ExamOutput output, int version, bool answer_key,
                         Random& random) {
  FormSpec form;
  form.output = output;
  form.page_header = PageHeader(test, output, version);
  form.question_order = output == ExamOutput::kPrinterInFileOrder
                            ? IdentityOrder(test.question_count)
                            : MakeRandomOrder(random, test.question_count);
  form.answer_key = answer_key;
  return form;
}

std::string PageHeader(const LoadedTest& test, ExamOutput output, int version) {
  // A test in file order has no versions to tell apart, so its header is the title alone.
  if (output == ExamOutput::kPrinterInFileOrder) return test.title;
  return test.title + " Form " + CapitalLetter(version);
}

// The place "B:", the stem "AL" and version 2 give B:AL_B.EXM.
std::string ExamFileName(std::string_view place, std::string_view stem, int version) {
  return std::string(place) + std::string(stem) + "_" + CapitalLetter(version) + ".EXM";
}

}  // namespace volandra
