#pragma once
// The study record: one line for every judged quiz answer, tab-separated UTF-8 text after a
// header line that names the answer lines' fields, as spreadsheets and CSV readers take it. Both
// editions keep the same text (a file, the browser's storage); this is its format, its reader, the
// totals it adds up to and its compaction.
//
//   time | session | kind | state | result | notes
//   2026-12-24T17:51:19Z | 3 | capital | VT | wrong | hint | review
//   total | capital | VT | ANSWERS | RIGHT | HINTS | REVIEWS | BOX | SESSION | RESULT | TIME
//   [ | NEAR-MISSES ]
//   name | NAME
//   test | TIME | SESSION | RIGHT | WRONG | QUESTIONS | FILE
//
// where " | " stands for a tab. A total line stands for the oldest answers of one card (a kind of
// question about one state), summed up by the compaction. A name line says whose record it is
// (the last one counts); a test line keeps the result of a test taken on the screen. Records of
// version 1 began with "# volandra study record | version 1 | time | ..." and are read alike; a
// newer version says so in a line "version | N" after the header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volandra {

inline constexpr int kRecordVersion = 2;

// Counts and session numbers go no higher: sums stop there.
inline constexpr std::int64_t kLargestRecordNumber = 1'000'000'000'000'000;

// The kinds of question as the record names them, in the order of the table of quiz kinds,
// which the build checks against this list.
inline constexpr std::array<std::string_view, 7> kRecordKinds = {
    "name", "capital", "region", "rank", "date", "nickname", "map"};

// One judged quiz answer.
struct RecordedAnswer {
  std::string time;  // ISO 8601 in UTC, as 2026-12-24T17:51:19Z
  std::int64_t session = 1;
  std::string kind;   // one of kRecordKinds; for Pot Luck the kind it drew
  std::string state;  // the postal code
  bool right = false;
  bool hint = false;       // a hint was shown before the answer
  bool review = false;     // the state's review was seen after it
  bool pot_luck = false;   // asked by Pot Luck
  bool near_miss = false;  // wrong, but by a slip of typing (kept only with a wrong result)
};

// Boxes 1 to 5: a right answer moves the card up one, a wrong one sends it back to box 1, a near
// miss leaves it where it is. A card moves up at most once in a session: a right answer after an
// earlier answer of the same session leaves it too. A card of box B comes back (is due)
// BoxInterval(B) sessions after its last answer.
inline constexpr int kBoxCount = 5;
int BoxInterval(int box);
// What a box says to a student: "missed" for box 1 up to "known" for the top one.
std::string_view BoxWord(int box);
// The top boxes, whose cards count as known.
inline constexpr int kFirstKnownBox = 4;

// What the record knows of one card.
struct CardTotals {
  std::int64_t answers = 0;
  std::int64_t right = 0;
  std::int64_t hints = 0;
  std::int64_t reviews = 0;
  int box = 1;
  std::int64_t last_session = 0;  // 0: never asked
  bool last_right = false;
  std::string last_time;
  std::int64_t near_misses = 0;  // wrong answers that were slips of typing

  // Wrong answers, near misses among them.
  std::int64_t Misses() const { return answers - right; }
  // Wrong answers that were no slip of typing.
  std::int64_t FullMisses() const { return Misses() - near_misses; }
  // Never asked cards are due; so is a card whose box's interval has passed since its last answer.
  bool DueIn(std::int64_t session) const;
  bool operator==(const CardTotals&) const = default;
};

// The cards, by kind and postal code.
struct RecordTotals {
  std::map<std::pair<std::string, std::string>, CardTotals> cards;

  // The latest session of any card; 0 when nothing was answered.
  std::int64_t LastSession() const;

  void Add(const RecordedAnswer& answer);
  // Never-asked cards are not held: they read as a fresh CardTotals.
  CardTotals Card(std::string_view kind, std::string_view state) const;
  bool operator==(const RecordTotals&) const = default;
};

// The result of a test taken on the screen.
struct TestResult {
  std::string time;  // when it ended, as RecordedAnswer::time
  std::int64_t session = 1;
  std::string file;  // the test file's path as typed, UTF-8
  std::int64_t right = 0;
  std::int64_t wrong = 0;
  std::int64_t questions = 0;  // the test's; more than right + wrong when it was left early
  bool operator==(const TestResult&) const = default;
};

// The answers of one session and how many were right.
struct SessionTally {
  std::int64_t answers = 0;
  std::int64_t right = 0;
  std::string last_time;
  bool operator==(const SessionTally&) const = default;
};

// A student's name as a record keeps it: one line of at most kLongestName bytes of UTF-8, tabs,
// line breaks and other control bytes turned into blanks, blanks at either end taken off.
inline constexpr std::size_t kLongestName = 80;
std::string RecordName(std::string_view typed);
// The same for any text of a line, at most `most` bytes: a test file's path in a test line.
std::string OneLineText(std::string_view typed, std::size_t most);
inline constexpr std::size_t kLongestTestFile = 4096;

// The lines as they are written, each with its line feed.
std::string RecordHeaderLine();
// `name` as RecordName gives it.
std::string NameLine(std::string_view name);
std::string TestLine(const TestResult& result);
std::string AnswerLine(const RecordedAnswer& answer);
std::string TotalLine(const std::string& kind, const std::string& state, const CardTotals& card);

struct RecordWarning {
  std::int64_t line = 0;
  std::string words;
};

struct RecordReading {
  // False when the text is no study record (its first line is not the header); `error` says so.
  bool is_record = true;
  std::string error;
  int version = kRecordVersion;
  RecordTotals totals;
  std::vector<RecordWarning> warnings;
  // Whose record it is, from its last name line; empty when it has none.
  std::string name;
  std::vector<TestResult> tests;
  // The sessions whose answer lines are in the record (the compaction sums up the oldest ones).
  std::map<std::int64_t, SessionTally> sessions;

  // The latest session of any answer or test; 0 when there is none.
  std::int64_t LastSession() const;
  // Adds an answer to the totals and to its session's tally.
  void Add(const RecordedAnswer& answer);
};

// Reads a record line by line (without line endings). A torn or unknown line is skipped with a
// warning; a record of a newer version is read as far as its lines are understood, with one
// warning for the version and one for the lines skipped.
class RecordReader {
 public:
  void Read(std::string_view line);
  // A line that could not be read (too long): counted and told with `why`. A first line that
  // cannot be read is no header.
  void SkipLine(std::string why);
  // The reading so far.
  const RecordReading& Reading();
  // False once the first line has shown that the text is no record.
  bool IsRecord() const { return reading_.is_record; }

 private:
  void Warn(std::string words);
  void SetVersion(std::int64_t version);

  RecordReading reading_;
  std::int64_t line_number_ = 0;
  std::int64_t newer_lines_skipped_ = 0;
};

// The whole text, lines ended by LF or CR LF. Empty text is an empty record.
RecordReading ReadRecordText(std::string_view text);

// Compaction: the header, the name, a total line for every card of the older answers, their
// test lines, and the newest lines as they stand, at most `kept_bytes` of them. Torn and unknown
// lines are dropped. The text must be a record of this version or an older one.
std::string CompactRecord(std::string_view text, std::size_t kept_bytes);

// A record grows to this size before it is compacted, to half of it.
inline constexpr std::size_t kRecordCompactionSize = 1024 * 1024;

}  // namespace volandra
