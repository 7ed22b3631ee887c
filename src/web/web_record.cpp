#include "web/web_record.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "machine/study_record.h"
#include "quiz/map_quiz.h"
#include "states/progress_report.h"
#include "web/browser.h"

namespace volandra {
namespace {

// Worked out here rather than by gmtime and strftime, which the page would carry in JavaScript.
std::string UtcTimeNow() {
  using namespace std::chrono;
  // Rounded down to seconds and then to days, so that the difference is the time of day.
  const sys_seconds now = floor<seconds>(system_clock::now());
  const sys_days day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// A mirror that cannot be opened gives the same empty text as an empty one.
std::string MirrorText() {
  std::string text;
  std::FILE* file = std::fopen(kRecordMirror, "rb");
  if (file == nullptr) return text;
  char buffer[8192];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    text.append(buffer, got);
  }
  std::fclose(file);
  return text;
}

}  // namespace

void WebRecord::Start() {
  started_ = true;
  LoadStateData(data_);
  Read(true);
  // One visit of the page is one session.
  session_ = std::min(reading_.LastSession() + 1, kLargestRecordNumber);
}

void WebRecord::Read(bool compact) {
  version_ = volandra_record_version();
  const std::string text = MirrorText();
  RecordReading reading = ReadRecordText(text);
  readable_ = reading.is_record;
  // As the terminal edition tells a record's faults on standard error; here the first one.
  std::string problem;
  if (!reading.is_record) {
    problem = "The record kept in this browser cannot be read: " + reading.error +
              ". Nothing more is kept until you forget it.";
  } else if (!reading.warnings.empty()) {
    const RecordWarning& first = reading.warnings.front();
    problem = "The record kept in this browser, line " + std::to_string(first.line) + ": " +
              first.words + ".";
  }
  if (!problem.empty()) volandra_record_problem(problem.c_str());
  if (compact && readable_ && reading.version <= kRecordVersion &&
      text.size() > kRecordCompactionSize) {
    volandra_record_replace(CompactRecord(text, kRecordCompactionSize / 2).c_str());
  }
  reading_ = std::move(reading);
  Report();
}

void WebRecord::Refresh() {
  if (!started_) return;
  if (volandra_record_version() != version_) Read(false);
  // The page asks for the name when a record is downloaded, so that the file holds it.
  if (volandra_student_name_version() != name_version_ && KeepName()) Report();
}

bool WebRecord::KeepName() {
  if (const int version = volandra_student_name_version(); version != name_version_) {
    name_version_ = version;
    std::array<char, kLongestName * 2 + 1> buffer{};
    volandra_student_name(buffer.data(), static_cast<int>(buffer.size()));
    name_ = RecordName(buffer.data());
  }
  if (!readable_ || name_.empty() || name_ == reading_.name) return false;
  if (!volandra_record_keep(RecordHeaderLine().c_str(), NameLine(name_).c_str())) return false;
  reading_.name = name_;
  return true;
}

void WebRecord::KeepPageMapAnswers() {
  if (!started_) return;
  // Far longer than any state's name, so a name cut here is as wrong as it was.
  char typed[256];
  int state = 0;
  int hint_shown = 0;
  while (volandra_take_map_answer(typed, sizeof typed, &state, &hint_shown) != 0) {
    if (std::optional<RecordedAnswer> answer =
            JudgedMapName(data_, state, typed, hint_shown != 0)) {
      Keep(std::move(*answer));
    }
  }
}

void WebRecord::Keep(RecordedAnswer answer) {
  if (!started_ || !readable_) return;
  // A record begun again after "Forget my progress" holds the name from its first answer.
  KeepName();
  answer.time = UtcTimeNow();
  answer.session = session_;
  if (!volandra_record_keep(RecordHeaderLine().c_str(), AnswerLine(answer).c_str())) return;
  reading_.Add(answer);
  Report();
}

void WebRecord::KeepTest(TestResult result) {
  if (!started_ || !readable_) return;
  KeepName();
  result.time = UtcTimeNow();
  result.session = session_;
  if (!volandra_record_keep(RecordHeaderLine().c_str(), TestLine(result).c_str())) return;
  reading_.tests.push_back(std::move(result));
  Report();
}

void WebRecord::Report() const {
  const std::array<int, 50> boxes = StateBoxes(reading_.totals);
  // The report of --progress: the answers, then the name, sessions and tests.
  volandra_record_report((ProgressReport(reading_.totals, data_, ProgressFormat::kText) +
                          StudentReport(reading_, ProgressFormat::kText))
                             .c_str(),
                         boxes.data());
}

}  // namespace volandra
