/*
 * Lays out the sheets that go with the written forms, using the same page header as each form so
 * that the papers can be matched. The answer sheet needs only the number of questions, while the
 * key sheet needs the question order and the right positions of every form. Both of these are
 * indexed from 1, by the position on the form.
 */
#include "exams/class_sheets.h"

#include "console/string_helpers.h"
#include "exams/forms.h"

namespace volandra {
namespace {

// The blanks run down the page in this many columns, each this wide.
constexpr int kSheetColumns = 4;
// A number and its blank take 13 characters, so the last column starts at 61 and ends at 73.
constexpr int kSheetColumnWidth = 20;

// A number of more than three digits is written whole; the test keeps the unsigned subtraction
// from wrapping round.
std::string NumberInThreeColumns(int n) {
  const std::string digits = NumberText(n);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

}  // namespace

void WriteAnswerSheet(OutputTarget& target, const LoadedTest& test, const FormSpec& form) {
  target.EndLine();
  target.Text(form.page_header + "  Answer sheet");
  target.EndLine();
  target.EndLine();
  target.Text(NameLine());
  target.EndLine();
  target.EndLine();
  target.Text("Write the letter of the best answer by the number of its question.");
  target.EndLine();
  target.EndLine();
  // Rounded up, so that a part-filled column still gets its rows: 10 questions need 13 / 4 = 3
  // rows. Row 1 then shows 1, 4, 7 and 10, and row 2 stops after 8, since 11 is past the end.
  const int rows = (test.question_count + kSheetColumns - 1) / kSheetColumns;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 0; column < kSheetColumns; ++column) {
      const int number = column * rows + row;
      if (number > test.question_count) break;
      target.TabTo(column * kSheetColumnWidth + 1);
      target.Text(NumberInThreeColumns(number) + ". ________");
    }
    target.EndLine();
  }
}

void WriteKeySheet(OutputTarget& target, const LoadedTest& test,
                   const std::vector<WrittenForm>& forms) {
  target.EndLine();
  target.Text(test.title + "  Answer keys");
  target.EndLine();
  for (const WrittenForm& written : forms) {
    target.EndLine();
    target.Text(written.form.page_header);
    target.EndLine();
    for (int p = 1; p <= test.question_count; ++p) {
      // The order turns the position on the form into the question's number in the test; the right
      // answer's text is always choice 1 there, wherever the form shows it.
      const TestQuestion& question = test.questions[static_cast<std::size_t>(
          written.form.question_order[static_cast<std::size_t>(p)])];
      target.Text(NumberInThreeColumns(p) + ". " +
                  CapitalLetter(written.right_positions[static_cast<std::size_t>(p)]) + "  " +
                  question.choices[1]);
      target.EndLine();
    }
  }
}

std::string AnswerSheetName(std::string_view place, std::string_view stem, int version) {
  return std::string(place) + std::string(stem) + "_" + CapitalLetter(version) + ".SHT";
}

std::string KeySheetName(std::string_view place, std::string_view stem) {
  return std::string(place) + std::string(stem) + "_KEYS.TXT";
}

}  // namespace volandra
