#pragma once
// The paper a class uses beside the forms: an answer sheet per form, with the lines for the
// student's name, date and class and a numbered blank for each question, and one key sheet for
// all forms, each answer as its letter and its text.

#include <string>
#include <vector>

#include "exams/exam_form.h"
#include "exams/exam_state.h"
#include "exams/output_target.h"

namespace volandra {

// A form as it was written: its FormSpec and the right positions WriteForm gave.
struct WrittenForm {
  FormSpec form;
  std::vector<int> right_positions;
};

void WriteAnswerSheet(OutputTarget& target, const LoadedTest& test, const FormSpec& form);

void WriteKeySheet(OutputTarget& target, const LoadedTest& test,
                   const std::vector<WrittenForm>& forms);

// B:AL_A.SHT and B:AL_KEYS.TXT for the place "B:", the stem "AL" and version 1.
std::string AnswerSheetName(std::string_view place, std::string_view stem, int version);
std::string KeySheetName(std::string_view place, std::string_view stem);

}  // namespace volandra
