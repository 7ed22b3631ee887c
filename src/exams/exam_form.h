#pragma once
// One version of a loaded test written to its target: the page headers, the question blocks in a
// given question order with their choice orders drawn here, and the answer key. The test output
// dialogue and the command-line exam maker both write through it, so their forms are alike.

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exams/exam_output.h"
#include "exams/exam_state.h"
#include "exams/output_target.h"
#include "machine/print_layout.h"
#include "machine/random.h"

namespace volandra {

struct FormSpec {
  ExamOutput output = ExamOutput::kDiskRandomized;
  std::string page_header;
  // The question shown at each position, from 1.
  std::vector<int> question_order;
  bool answer_key = false;
  // Lines for the student's name, the date and the class, and how to answer, under the first
  // page header; the instruction names the answer sheet when there is one.
  bool name_line = false;
  bool answer_sheet = false;
};

// What the screen does while a form is written; each may be left empty.
struct FormSteps {
  // Before each page header on paper: the moment to put in or align a sheet.
  std::function<void()> before_page;
  // After the block of each position.
  std::function<void(int position)> after_question;
  std::function<void()> before_key;
};

// Version `version` of the test for `output`, as both the screens and --make-exams describe it:
// its page header and its question order, drawn from `random` for a randomized form (before any
// of its choices are drawn), else in file order.
FormSpec DescribeVersion(const LoadedTest& test, ExamOutput output, int version, bool answer_key,
                         Random& random);

// The versions of one test for the printer or for exam files. Each question's lines and choices
// are laid out once, here, for every version; a version then only puts them in its order.
class FormWriter {
 public:
  FormWriter(const LoadedTest& test, bool printer);

  // Writes the version to a target of the kind given above. A randomized form on paper ends with
  // a form feed, and so does its key. The position of the right answer (1 for a) at each
  // position, from 1.
  std::vector<int> Write(OutputTarget& target, const FormSpec& form, Random& random,
                         const FormSteps& steps = {});

 private:
  // Text laid out from its column to the end of its line, within bytes_.
  struct Piece {
    std::size_t at = 0;
    std::size_t size = 0;
    int column = 0;
  };
  // The pieces of a question: its shown lines, then its choices in file order.
  struct LaidQuestion {
    std::size_t first_piece = 0;
    int shown_lines = 0;
  };

  // A question's block as the target would lay it out, made in room of its own and handed over
  // whole: each piece is copied once, and nothing grows.
  struct Block {
    char* end;
    int column = 1;
    void Put(std::string_view bytes) {
      std::memcpy(end, bytes.data(), bytes.size());
      end += bytes.size();
    }
    // What PrintLayout::TabTo adds.
    void TabTo(int to) {
      if (column > to) {
        Put("\r\n");
        column = 1;
      }
      for (; column < to; ++column) *end++ = ' ';
    }
  };

  void Lay(std::string_view cp437, int column);
  void PutPiece(Block& block, const Piece& piece) const;
  void WritePageHeader(OutputTarget& target, const FormSpec& form, const FormSteps& steps);
  void WriteNameLines(OutputTarget& target, const FormSpec& form);
  void WriteQuestionBlock(OutputTarget& target, const FormSpec& form, Random& random, int position);
  void WriteAnswerKey(OutputTarget& target, const FormSpec& form, const FormSteps& steps);

  const LoadedTest& test_;
  bool printer_;
  std::string bytes_;
  std::vector<Piece> pieces_;
  std::vector<LaidQuestion> questions_;
  PrintLayout scratch_;
  // The version being written.
  int page_number_ = 0;
  int page_line_count_ = 0;
  std::vector<int> choice_order_;
  // Room for the largest question's block.
  std::vector<char> block_;
  // Each position's right letter and shown order digits, one after another.
  std::string answer_key_;
  // The right answer's place at each position; entry 0 unused.
  std::vector<int> right_positions_;
  std::string line_;
};

// The line for the student's name, the date and the class.
std::string NameLine();

// The title, and for a randomized version " Form " and its letter.
std::string PageHeader(const LoadedTest& test, ExamOutput output, int version);
// B:AL_A.EXM for the place "B:", the stem "AL" and version 1.
std::string ExamFileName(std::string_view place, std::string_view stem, int version);

}  // namespace volandra
