// The test file loader on any file content, on the scripted machine, then the forms made from
// what it loaded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exams/test_file.h"
#include "exams/test_forms.h"
#include "states/built_in_data.h"
#include "support/harness.h"

namespace {

using volandra::Program;

bool ReportShown(volandra::Harness& h) {
  const std::string row = h.machine().terminal.LastPresented().RowCodes(1);
  return row.starts_with(" The test file is NOT") || row.starts_with("  THE TEST IS APPARENTLY");
}

// What a loaded test promises to the on-screen test and the output: the counts it announced.
bool WellFormed(Program& program) {
  const volandra::LoadedTest& test = program.tests.Loaded;
  if (test.QuestionCount < 0 || test.ChoiceCount < 1 ||
      test.Questions.size() != static_cast<std::size_t>(test.QuestionCount) + 1) {
    return false;
  }
  for (int q = 1; q <= test.QuestionCount; ++q) {
    const volandra::TestQuestion& question = test.Questions[q];
    if (question.Choices.size() != static_cast<std::size_t>(test.ChoiceCount) + 1 ||
        question.LineCount() > 5 || volandra::ShownQuestionLines(question).size() > 5) {
      return false;
    }
    const std::vector<int> order = volandra::MakeRandomOrder(program, test.ChoiceCount);
    const char letter = volandra::RightLetter(order);
    if (letter < 'A' || letter >= 'A' + test.ChoiceCount ||
        volandra::AnswerKeyLine(q, order).empty()) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One machine for all inputs; destroyed at exit, so that its folder goes too.
  static volandra::Harness harness;
  static volandra::Harness* const h = [] {
    volandra::SetReadPosition(harness.program(), volandra::kFirstRecordItem);
    volandra::LoadStateData(harness.program());
    return &harness;
  }();
  h->machine().drives.Put("T.TST", std::string_view(reinterpret_cast<const char*>(data), size));
  // The Enter that a report waits for.
  if (h->machine().terminal.KeysLeft() == 0) h->Keys({volandra::keys::kEnter});
  bool loaded = false;
  if (!h->Run([&](Program& p) { loaded = volandra::LoadTestFile(p, "B:T.TST", 1); })) std::abort();
  if (loaded ? !WellFormed(h->program()) : !(h->program().shell.FailureFlag && ReportShown(*h))) {
    std::abort();
  }
  return 0;
}
