#pragma once
// volandra --make-exams FILE --forms N: the randomized forms of a test written by the same form
// writer as the test output screens, without the screens: exam files XX_A.EXM ... (replaced whole,
// as the screens replace them), or jobs for the printer; and, asked for, the paper a class uses
// beside them.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "machine/drives.h"
#include "machine/printer.h"

namespace volandra {

struct ExamRequest {
  // The test file, as a typed path.
  std::string file;
  int forms = 1;
  bool answer_key = false;
  // Where the exam files go: a folder, or a drive such as "B:"; empty: the current folder.
  std::string out_folder;
  // The printer instead of exam files.
  bool print = false;
  // Unset: a new seed each run.
  std::optional<std::uint64_t> seed;
  // Lines for name, date and class and an instruction at the head of each form.
  bool name_line = false;
  // Exam files only: an answer sheet per form (XX_A.SHT ...), and one key sheet for all of them
  // (XX_KEYS.TXT), each answer as its letter and its text.
  bool answer_sheet = false;
  bool key_sheet = false;
};

// Prints one line per file written or form printed to `out`, and returns 0; or prints the reason
// (the file's problems, a disk or printer failure) to `err` and returns 1.
int MakeExams(Drives& drives, Printer& printer, const ExamRequest& request, std::ostream& out,
              std::ostream& err);

// The exam files' stem for a test file: its name without folder and extension, upper-cased
// ("AL" for samples/al.tst).
std::string ExamStem(std::string_view file);

}  // namespace volandra
