// The Csv reader and the import's checks on any file content; a test made is loaded back as made.

#include "exams/csv_questions.h"
#include "imported_test_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return volandra::CheckImport(data, size, volandra::ReadCsvQuestions);
}
