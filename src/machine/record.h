#pragma once
// The study record as the quizzes see it: where judged answers go, and what it holds so far.
// Without --record the terminal's machine has none and nothing is kept; the browser's has one
// that keeps nothing while the page's "Keep my progress" is off (the student may turn it on at
// any time).

#include <cstdint>

#include "machine/study_record.h"

namespace volandra {

class Record {
 public:
  virtual ~Record() = default;
  // Keeps the answer, stamped with the time and this session. A failure to keep it never stops
  // the quiz; the record tells it when the program ends.
  virtual void Keep(RecordedAnswer answer) = 0;
  // Keeps the result of a test taken on the screen, stamped alike.
  virtual void KeepTest(TestResult result) = 0;
  // Everything kept, this session's answers included.
  virtual const RecordTotals& Totals() const = 0;
  // This run's session: one more than the record's last.
  virtual std::int64_t Session() const = 0;
};

}  // namespace volandra
