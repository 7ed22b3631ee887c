#pragma once
// One version of a loaded test written to its target: the page headers, the question blocks in a
// given question order with their choice orders drawn here, and the answer key. The test output
// dialogue and the command-line exam maker both write through it, so their forms are alike.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exams/exam_output.h"
#include "exams/exam_state.h"
#include "exams/output_target.h"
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

// Writes the version. A randomized form on paper ends with a form feed, and so does its key.
// The position of the right answer (1 for a) at each position, from 1.
std::vector<int> WriteForm(OutputTarget& target, const LoadedTest& test, const FormSpec& form,
                           Random& random, const FormSteps& steps = {});

// The line for the student's name, the date and the class.
std::string NameLine();

// The title, and for a randomized version " Form " and its letter.
std::string PageHeader(const LoadedTest& test, ExamOutput output, int version);
// B:AL_A.EXM for the place "B:", the stem "AL" and version 1.
std::string ExamFileName(std::string_view place, std::string_view stem, int version);

}  // namespace volandra
