#include "exams/exam_form.h"

#include "console/string_helpers.h"
#include "exams/forms.h"

namespace volandra {
namespace {

// A printed page takes a page break once its count of lines is above this.
constexpr int kPageLines = 54;

class FormWriter {
 public:
  FormWriter(OutputTarget& target, const LoadedTest& test, const FormSpec& form, Random& random,
             const FormSteps& steps)
      : target_(target), test_(test), form_(form), random_(random), steps_(steps) {}

  std::vector<int> Write() {
    answer_key_.assign(static_cast<std::size_t>(test_.question_count) + 1, "");
    right_positions_.assign(static_cast<std::size_t>(test_.question_count) + 1, 0);
    WritePageHeader();
    if (form_.name_line) WriteNameLines();
    for (int p = 1; p <= test_.question_count; ++p) {
      WriteQuestionBlock(p);
      if (steps_.after_question) steps_.after_question(p);
      if (target_.IsPrinter() && page_line_count_ > kPageLines && p != test_.question_count) {
        target_.FormFeed();
        WritePageHeader();
      }
    }
    if (form_.output == ExamOutput::kPrinterRandomized) target_.FormFeed();
    if (form_.answer_key) WriteAnswerKey();
    return std::move(right_positions_);
  }

 private:
  void WritePageHeader() {
    if (target_.IsPrinter() && steps_.before_page) steps_.before_page();
    target_.EndLine();
    target_.Text(form_.page_header);
    target_.TabTo(56);
    target_.Text("Page " + NumberInTwoColumns(page_number_));
    target_.EndLine();
    target_.EndLine();
    target_.EndLine();
    ++page_number_;
    page_line_count_ = 4;
  }

  void WriteNameLines() {
    target_.Text(NameLine());
    target_.EndLine();
    target_.EndLine();
    target_.Text(form_.answer_sheet
                     ? "Write the letter of the best answer by its number on the answer sheet."
                     : "Circle the letter of the best answer to each question.");
    target_.EndLine();
    target_.EndLine();
    target_.EndLine();
    page_line_count_ += 5;
  }

  // Writes the question shown at the position, and keeps its answer key line.
  void WriteQuestionBlock(int position) {
    const TestQuestion& question =
        test_.questions[static_cast<std::size_t>(form_.question_order[position])];
    const std::vector<int> choice_order = form_.output == ExamOutput::kPrinterInFileOrder
                                              ? IdentityOrder(test_.choice_count)
                                              : MakeRandomOrder(random_, test_.choice_count);
    target_.Text(NumberInTwoColumns(position) + (target_.IsPrinter() ? "." : ":"));
    const std::vector<ShownLine> lines = ShownQuestionLines(question);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int column = i == 0 ? 6 : 3;
      target_.TabTo(lines[i].closing && target_.IsPrinter() ? column + 1 : column);
      target_.Text(lines[i].text);
      target_.EndLine();
    }
    for (int j = 1; j <= test_.choice_count; ++j) {
      target_.TabTo(5);
      target_.Text(std::string(1, SmallLetter(j)) + ") ");
      target_.Text(question.choices[static_cast<std::size_t>(choice_order[j])]);
      target_.EndLine();
    }
    target_.EndLine();
    page_line_count_ += static_cast<int>(lines.size()) + test_.choice_count + 2;
    answer_key_[static_cast<std::size_t>(position)] = AnswerKeyLine(position, choice_order);
    right_positions_[static_cast<std::size_t>(position)] = RightPosition(choice_order);
  }

  void WriteAnswerKey() {
    if (steps_.before_key) steps_.before_key();
    if (!target_.IsPrinter()) {
      target_.EndLine();
      target_.EndLine();
    }
    target_.Text(form_.page_header);
    target_.EndLine();
    target_.EndLine();
    for (std::size_t p = 1; p < answer_key_.size(); ++p) {
      target_.Text(answer_key_[p]);
      target_.EndLine();
    }
    if (target_.IsPrinter()) target_.FormFeed();
  }

  OutputTarget& target_;
  const LoadedTest& test_;
  const FormSpec& form_;
  Random& random_;
  const FormSteps& steps_;
  int page_number_ = 1;
  int page_line_count_ = 0;
  // The answer key line and the right answer's place of each position; entry 0 unused.
  std::vector<std::string> answer_key_;
  std::vector<int> right_positions_;
};

}  // namespace

std::vector<int> WriteForm(OutputTarget& target, const LoadedTest& test, const FormSpec& form,
                           Random& random, const FormSteps& steps) {
  return FormWriter(target, test, form, random, steps).Write();
}

std::string NameLine() {
  return "Name: " + std::string(30, '_') + "  Date: " + std::string(12, '_') +
         "  Class: " + std::string(12, '_');
}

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
  if (output == ExamOutput::kPrinterInFileOrder) return test.title;
  return test.title + " Form " + CapitalLetter(version);
}

std::string ExamFileName(std::string_view place, std::string_view stem, int version) {
  return std::string(place) + std::string(stem) + "_" + CapitalLetter(version) + ".EXM";
}

}  // namespace volandra
