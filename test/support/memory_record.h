#pragma once
// A study record held in memory, for tests: the lines it was given, at a fixed time.

#include <string>
#include <vector>

#include "machine/record.h"

namespace volandra {

class MemoryRecord : public Record {
 public:
  static constexpr const char* kTime = "2026-12-24T12:00:00Z";
  explicit MemoryRecord(RecordTotals totals = {})
      : totals_(std::move(totals)), session_(totals_.LastSession() + 1) {}
  void Keep(RecordedAnswer answer) override {
    answer.time = kTime;
    answer.session = session_;
    totals_.Add(answer);
    lines_.push_back(AnswerLine(answer));
  }
  void KeepTest(TestResult result) override {
    result.time = kTime;
    result.session = session_;
    lines_.push_back(TestLine(result));
  }
  const RecordTotals& Totals() const override { return totals_; }
  std::int64_t Session() const override { return session_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  RecordTotals totals_;
  std::int64_t session_;
  std::vector<std::string> lines_;
};

}  // namespace volandra
