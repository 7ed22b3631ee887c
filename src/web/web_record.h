#pragma once
// The study record in the browser's storage, behind the page's "Keep my progress" switch. The
// page writes the record's text into kRecordMirror before the program starts, and again when it
// changes elsewhere (another tab, "Forget my progress"); the program reads it then. Each answer
// goes to the page as whole lines, kept only while the switch is on. After every change the
// program hands the page the progress report for its Progress view.

#include <cstdint>
#include <string>

#include "machine/record.h"
#include "states/state_table.h"

namespace volandra {

inline constexpr const char* kRecordMirror = "/record/record.tsv";

class WebRecord : public Record {
 public:
  // Reads the record: before the program first uses it (before its first key), not while the
  // first screen is drawn. Until then the record is empty and nothing is kept.
  void Start();

  void Keep(RecordedAnswer answer) override;
  void KeepTest(TestResult result) override;
  const RecordTotals& Totals() const override { return reading_.totals; }
  std::int64_t Session() const override { return session_; }

  // Reads the mirror again if the page has changed it since, and keeps the student's name if the
  // page asks for it and the record does not hold it (once started).
  void Refresh();
  // Keeps the answers of the page's own map quiz (once started), as the map quiz keeps its own.
  void KeepPageMapAnswers();

 private:
  // Reads the mirror; `compact` lets a record beyond the compaction size be written anew.
  void Read(bool compact);
  void Report() const;
  // A name line when the record does not hold the name the page gave; true if one was kept.
  bool KeepName();

  StateData data_;
  // What the record holds, this session's answers and tests included.
  RecordReading reading_;
  std::int64_t session_ = 1;
  int version_ = 0;
  int name_version_ = -1;
  std::string name_;
  bool started_ = false;
  // The mirror could be read as a record: answers are kept.
  bool readable_ = true;
};

}  // namespace volandra
