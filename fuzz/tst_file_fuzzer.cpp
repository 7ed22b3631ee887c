// The test file loader on any file content, on the scripted machine, then the forms made from
// what it loaded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "exams/forms.h"
#include "exams/tst_file.h"
#include "states/state_table.h"
#include "support/harness.h"

namespace {

using volandra::Program;

bool ReportShown(volandra::Harness& h) {
  const std::string row = h.machine().terminal.LastPresented().RowCodes(1);
  return row.starts_with(" The test file is NOT") || row.starts_with("  THE TEST IS APPARENTLY");
}

// What a loaded test promises to the on-screen test and the output: the counts it announced.
bool WellFormed(volandra::Console& console, const volandra::LoadedTest& test) {
  if (test.question_count < 0 || test.choice_count < 1 ||
      test.questions.size() != static_cast<std::size_t>(test.question_count) + 1) {
    return false;
  }
  for (int q = 1; q <= test.question_count; ++q) {
    const volandra::TestQuestion& question = test.questions[q];
    if (question.choices.size() != static_cast<std::size_t>(test.choice_count) + 1 ||
        question.LineCount() > 5 || volandra::ShownQuestionLines(question).size() > 5) {
      return false;
    }
    const std::vector<int> order = volandra::MakeRandomOrder(console, test.choice_count);
    const char letter = volandra::RightLetter(order);
    if (letter < 'A' || letter >= 'A' + test.choice_count ||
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
    volandra::LoadStateData(harness.program().data);
    return &harness;
  }();
  h->machine().drives.Put("T.TST", std::string_view(reinterpret_cast<const char*>(data), size));
  // The Enter that a report waits for.
  if (h->machine().terminal.KeysLeft() == 0) h->Keys({volandra::keys::kEnter});
  std::optional<volandra::LoadedTest> loaded;
  if (!h->Run(
          [&](Program& p) { loaded = volandra::LoadTestFile(p.console, p.data, "B:T.TST", 1); })) {
    std::abort();
  }
  if (loaded ? !WellFormed(h->console(), *loaded)
             : !(h->console().failure_flag && ReportShown(*h))) {
    std::abort();
  }
  return 0;
}
