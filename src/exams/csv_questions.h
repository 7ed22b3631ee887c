#pragma once
// Questions from a spreadsheet saved as CSV: a row a question, its cells the question (line
// breaks in it start new question lines), the right answer, then the wrong answers. A first row
// whose first cell is "Question" names the columns and is skipped; empty rows and empty cells at
// a row's end are skipped too. Cells are separated by commas, or by semicolons or tabs when the
// first row has more of those (a "sep=;" first line says it outright); a cell in double quotes
// may hold the separator, line breaks and doubled quotes.

#include <string>
#include <vector>

#include "exams/imported_test.h"

namespace volandra {

// `lines`: the file's UTF-8 lines (Utf8Lines), without their ends.
ImportedQuestions ReadCsvQuestions(const std::vector<std::string>& lines);

}  // namespace volandra
