/*
 * Turns the text of a study record into totals and back into text. RecordReader takes one line at
 * a time, splits it at the tabs and offers the fields to a parser for each sort of line; a parser
 * returns nothing unless the whole line fits. Accepted answers go through RecordTotals::Add, which
 * moves the cards between boxes, so lines must be read in the order they were written.
 * CompactRecord runs the same reader over the older lines and writes its sums as total lines. The
 * writers and parsers share field order and limits, and a change to one needs the same change in
 * the other.
 */
#include "machine/study_record.h"

#include <algorithm>
#include <optional>

#include "machine/ascii.h"
#include "machine/whole_number.h"

namespace volandra {
namespace {

// The header since version 2: the answer lines' fields.
constexpr std::string_view kColumnsHeader = "time\tsession\tkind\tstate\tresult\tnotes";
constexpr int kColumnsHeaderVersion = 2;
// The header of version 1, which named the version first.
constexpr std::string_view kHeaderStart = "# volandra study record\tversion ";
constexpr const char* kNoHeader = "the first line is not the header of a study record";
// Adds counts, stopping at the largest a record holds, so that no sum can overflow.
std::int64_t Sum(std::int64_t a, std::int64_t b) {
  // Both counts are at most 10^15, so their plain sum is at most 2 * 10^15 and fits 64 bits before
  // it is cut back.
  return std::min(a + b, kLargestRecordNumber);
}

// Empty fields are kept, so n tabs give n + 1 fields and an empty line gives one empty field. The
// views point into the line and are good only as long as its text is.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::optional<std::int64_t> Number(std::string_view text) {
  // The largest number, 10^15, has 16 digits, so longer text is refused before it is parsed,
  // leading zeros included.
  if (text.size() > 16) return std::nullopt;
  const std::optional<std::uint64_t> value = ParseWholeNumber(text);
  if (!value || *value > static_cast<std::uint64_t>(kLargestRecordNumber)) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

// The N numbers from fields[first] on.
template <std::size_t N>
std::optional<std::array<std::int64_t, N>> Numbers(const std::vector<std::string_view>& fields,
                                                   std::size_t first) {
  std::array<std::int64_t, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) {
    // No bounds check here: the caller must have made sure that there are first + N fields.
    const std::optional<std::int64_t> number = Number(fields[first + i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

bool IsKind(std::string_view text) {
  return std::find(kRecordKinds.begin(), kRecordKinds.end(), text) != kRecordKinds.end();
}

bool IsPostalCode(std::string_view text) {
  return text.size() == 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// 2026-12-24T17:51:19Z, digits where the pattern has 9.
bool IsTime(std::string_view text) {
  // Only the shape is checked, not the calendar. The fixed width matters elsewhere: it makes
  // comparing two times as strings the same as comparing them as times.
  constexpr std::string_view kPattern = "9999-99-99T99:99:99Z";
  if (text.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = IsAsciiDigit(text[i]);
    if (kPattern[i] == '9' ? !digit : text[i] != kPattern[i]) return false;
  }
  return true;
}

// Three outcomes: any word but these two gives no value, which makes the callers refuse the line.
std::optional<bool> Result(std::string_view text) {
  if (text == "right") return true;
  if (text == "wrong") return false;
  return std::nullopt;
}

std::string ResultWord(bool right) {
  return right ? "right" : "wrong";
}

// Notes unknown to this version are allowed in a newer version's record.
std::optional<RecordedAnswer> ParseAnswer(const std::vector<std::string_view>& fields,
                                          bool newer_version) {
  // The count comes first, as the other tests index the fields. Five fields are required; whatever
  // follows them is a note.
  if (fields.size() < 5 || !IsTime(fields[0]) || !IsKind(fields[2]) || !IsPostalCode(fields[3])) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> session = Number(fields[1]);
  const std::optional<bool> right = Result(fields[4]);
  // Sessions count from 1, since 0 in CardTotals means that the card was never asked.
  if (!session || *session < 1 || !right) return std::nullopt;
  RecordedAnswer answer{std::string(fields[0]), *session, std::string(fields[2]),
                        std::string(fields[3]), *right};
  for (std::size_t i = 5; i < fields.size(); ++i) {
    if (fields[i] == "hint") {
      answer.hint = true;
    } else if (fields[i] == "review") {
      answer.review = true;
    } else if (fields[i] == "pot-luck") {
      // A near miss beside a right result contradicts itself and falls through to the last branch:
      // the line is refused, or in a newer version's record the note is ignored.
      answer.pot_luck = true;
    } else if (fields[i] == "near-miss" && !answer.right) {
      answer.near_miss = true;
    } else if (!newer_version) {
      return std::nullopt;
    }
  }
  return answer;
}

std::optional<TestResult> ParseTest(const std::vector<std::string_view>& fields) {
  // The file must already be what OneLineText makes of it, as TestLine wrote it. A path that is
  // cut, padded with blanks or broken in its UTF-8 marks a damaged line.
  if (fields.size() != 7 || fields[0] != "test" || !IsTime(fields[1]) || fields[6].empty() ||
      OneLineText(fields[6], kLongestTestFile) != fields[6]) {
    return std::nullopt;
  }
  const std::optional<std::array<std::int64_t, 4>> numbers = Numbers<4>(fields, 2);
  if (!numbers) return std::nullopt;
  const auto [session, right, wrong, questions] = *numbers;
  // With right known to be at most questions, the difference cannot be negative: of 20 questions
  // with 12 right, up to 8 may be wrong. Fewer are fine, for a test left early.
  if (session < 1 || questions < 1 || right > questions || wrong > questions - right) {
    return std::nullopt;
  }
  return TestResult{std::string(fields[1]), session, std::string(fields[6]), right, wrong,
                    questions};
}

std::optional<std::string> ParseName(const std::vector<std::string_view>& fields) {
  // As with the test file, only a name that RecordName would leave unchanged is taken, and an
  // empty one is refused.
  if (fields.size() != 2 || fields[0] != "name" || RecordName(fields[1]) != fields[1] ||
      fields[1].empty()) {
    return std::nullopt;
  }
  return std::string(fields[1]);
}

// One total line taken apart. Kind and state stand beside the card because they are its key in
// RecordTotals, not part of CardTotals.
struct ParsedTotal {
  std::string kind;
  std::string state;
  CardTotals card;
};

// The near misses come last, and only where there are some, so that a record without them reads
// as before.
std::optional<ParsedTotal> ParseTotal(const std::vector<std::string_view>& fields) {
  // Eleven fields, or twelve with near misses. The field count has to be settled before any field
  // is indexed.
  if ((fields.size() != 11 && fields.size() != 12) || fields[0] != "total" || !IsKind(fields[1]) ||
      !IsPostalCode(fields[2]) || !IsTime(fields[10])) {
    return std::nullopt;
  }
  const std::optional<std::array<std::int64_t, 6>> numbers = Numbers<6>(fields, 3);
  if (!numbers) return std::nullopt;
  const std::optional<bool> right = Result(fields[9]);
  const auto [answers, right_count, hints, reviews, box, session] = *numbers;
  // A line without the twelfth field has no near misses; one whose twelfth field is no number is
  // refused below.
  const std::optional<std::int64_t> near_misses =
      fields.size() == 12 ? Number(fields[11]) : std::optional<std::int64_t>(0);
  // Each count is held against the answers, so that Misses and FullMisses cannot go below zero.
  // The box is checked here before it is narrowed to int.
  if (!right || answers < 1 || right_count > answers || hints > answers || reviews > answers ||
      box < 1 || box > kBoxCount || session < 1 || !near_misses ||
      *near_misses > answers - right_count) {
    return std::nullopt;
  }
  return ParsedTotal{std::string(fields[1]), std::string(fields[2]),
                     CardTotals{answers, right_count, hints, reviews, static_cast<int>(box),
                                session, *right, std::string(fields[10]), *near_misses}};
}

// The lines of a text, without their LF or CR LF.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A line feed at the end of the text starts no further line, but a last line without one is
  // still returned, and empty lines between others are kept so that line numbers stay right.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

int BoxInterval(int box) {
  // Doubles with each box: 1, 2, 4, 8 and 16 sessions. The clamp keeps the shift in range for any
  // box passed in.
  return 1 << (std::clamp(box, 1, kBoxCount) - 1);
}

std::string_view BoxWord(int box) {
  constexpr std::string_view kWords[kBoxCount] = {"missed", "learning", "growing", "nearly known",
                                                  "known"};
  // Out of range boxes take the nearest word: 0 reads "missed", 9 reads "known".
  return kWords[std::clamp(box, 1, kBoxCount) - 1];
}

bool CardTotals::DueIn(std::int64_t session) const {
  // A card in box 3 last answered in session 5 is due from session 9 on, as 9 - 5 reaches the
  // interval of 4.
  return answers == 0 || session - last_session >= BoxInterval(box);
}

void RecordTotals::Add(const RecordedAnswer& answer) {
  // The first answer to a card creates its entry, with no answers and in box 1.
  CardTotals& card = cards[{answer.kind, answer.state}];
  // Must be worked out before the counts and last_session change below, or every answer would seem
  // to follow another of its session.
  const bool answered_this_session = card.answers > 0 && card.last_session == answer.session;
  const bool near_miss = answer.near_miss && !answer.right;
  card.answers = Sum(card.answers, 1);
  card.right = Sum(card.right, answer.right ? 1 : 0);
  card.hints = Sum(card.hints, answer.hint ? 1 : 0);
  card.reviews = Sum(card.reviews, answer.review ? 1 : 0);
  // No more near misses than misses, also where the sums stopped at the largest number.
  card.near_misses = std::min(Sum(card.near_misses, near_miss ? 1 : 0), card.Misses());
  if (answer.right) {
    // A card in box 2 answered right in session 7 goes to box 3, and a second right answer in
    // session 7 leaves it there. After a miss in session 7 it is in box 1, and a right answer
    // later in that session does not lift it.
    if (!answered_this_session) card.box = std::min(card.box + 1, kBoxCount);
  } else if (!near_miss) {
    card.box = 1;
  }
  card.last_session = answer.session;
  card.last_right = answer.right;
  card.last_time = answer.time;
}

std::int64_t RecordTotals::LastSession() const {
  std::int64_t last = 0;
  for (const auto& [card, totals] : cards) last = std::max(last, totals.last_session);
  return last;
}

CardTotals RecordTotals::Card(std::string_view kind, std::string_view state) const {
  // Looks the card up without inserting, so asking about a card does not make it appear in the
  // totals.
  const auto found = cards.find({std::string(kind), std::string(state)});
  return found == cards.end() ? CardTotals{} : found->second;
}

std::string RecordName(std::string_view typed) {
  return OneLineText(typed, kLongestName);
}

// Works in three steps: replace what may not stand in a line, cut to `most` bytes, trim blanks.
// Its result passed in again with the same limit comes out unchanged, which ParseName and
// ParseTest rely on to recognize intact text.
std::string OneLineText(std::string_view typed, std::size_t most) {
  std::string name;
  for (std::size_t i = 0; i < typed.size();) {
    const auto code = static_cast<unsigned char>(typed[i]);
    // The length of a UTF-8 sequence by its first byte; 0 for a byte that starts none.
    const std::size_t length = code < 0x80                  ? 1
                               : code >= 0xC2 && code < 0xE0 ? 2
                               : code >= 0xE0 && code < 0xF0 ? 3
                               : code >= 0xF0 && code < 0xF5 ? 4
                                                             : 0;
    // The length is tested before any later byte is read, so a sequence broken off at the end of
    // the text is not read past it.
    bool whole = length > 0 && i + length <= typed.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(typed[i + k]) & 0xC0) == 0x80;
    }
    if (!whole) {
      // Just one byte is consumed, so the next one gets its own chance: the bytes C3 41 become
      // "?A".
      name += '?';  // no UTF-8: a byte of another encoding
      ++i;
    } else if (code < 32 || code == 127) {
      // Tabs and line feeds are among these; left in, they would split the field or the line.
      name += ' ';
      ++i;
    } else {
      name.append(typed.substr(i, length));
      i += length;
    }
  }
  if (name.size() > most) {
    // name[end] is the first byte to be dropped. With a limit of 80 and a two-byte character at
    // bytes 79 and 80, end steps back to 79 and the character goes as a whole.
    std::size_t end = most;
    // Not inside a UTF-8 sequence: its continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
  }
  // Trimming comes after the cut, so a blank that the cut leaves at the end is removed too.
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string RecordHeaderLine() {
  return std::string(kColumnsHeader) + "\n";
}

std::string NameLine(std::string_view name) {
  return "name\t" + RecordName(name) + "\n";
}

std::string TestLine(const TestResult& result) {
  std::string line = "test\t" + result.time;
  // The order in which ParseTest takes the numbers apart again.
  for (const std::int64_t number : {result.session, result.right, result.wrong, result.questions}) {
    line += "\t" + std::to_string(number);
  }
  return line + "\t" + OneLineText(result.file, kLongestTestFile) + "\n";
}

void RecordReading::Add(const RecordedAnswer& answer) {
  totals.Add(answer);
  SessionTally& session = sessions[answer.session];
  session.answers = Sum(session.answers, 1);
  session.right = Sum(session.right, answer.right ? 1 : 0);
  // Keeps the latest time even if the lines of a session are out of order, whereas the card's
  // last_time follows the line read last.
  session.last_time = std::max(session.last_time, answer.time);
}

std::int64_t RecordReading::LastSession() const {
  std::int64_t last = totals.LastSession();
  // A session in which only a test was taken has no card to show for it, so tests are looked at as
  // well.
  for (const TestResult& test : tests) last = std::max(last, test.session);
  return last;
}

std::string AnswerLine(const RecordedAnswer& answer) {
  std::string line = answer.time + "\t" + std::to_string(answer.session) + "\t" + answer.kind +
                     "\t" + answer.state + "\t" + ResultWord(answer.right);
  if (answer.hint) line += "\thint";
  if (answer.review) line += "\treview";
  if (answer.pot_luck) line += "\tpot-luck";
  // Written only beside a wrong result, since ParseAnswer would refuse the whole line otherwise.
  if (answer.near_miss && !answer.right) line += "\tnear-miss";
  return line + "\n";
}

std::string TotalLine(const std::string& kind, const std::string& state, const CardTotals& card) {
  std::string line = "total\t" + kind + "\t" + state;
  // ParseTotal reads these six from the fourth field on, in this order. The box is cast because a
  // braced list needs a single type.
  for (const std::int64_t number : {card.answers, card.right, card.hints, card.reviews,
                                    static_cast<std::int64_t>(card.box), card.last_session}) {
    line += "\t" + std::to_string(number);
  }
  line += "\t" + ResultWord(card.last_right) + "\t" + card.last_time;
  if (card.near_misses > 0) line += "\t" + std::to_string(card.near_misses);
  return line + "\n";
}

void RecordReader::Warn(std::string words) {
  reading_.warnings.push_back({line_number_, std::move(words)});
}

void RecordReader::Read(std::string_view line) {
  // Counted before anything else, as both the header test and the numbers in warnings depend on
  // it.
  ++line_number_;
  if (!reading_.is_record) return;
  if (line_number_ == 1) {
    // The old header carries its version up to the next tab: "version 1", a tab and "time" give 1.
    // Where no tab follows, find gives npos and substr takes the rest of the line.
    const std::optional<std::int64_t> version =
        line == kColumnsHeader ? std::optional<std::int64_t>(kColumnsHeaderVersion)
        : line.starts_with(kHeaderStart)
            ? Number(line.substr(kHeaderStart.size(),
                                 line.find('\t', kHeaderStart.size()) - kHeaderStart.size()))
            : std::nullopt;
    if (!version || *version < 1) {
      reading_.is_record = false;
      reading_.error = kNoHeader;
      return;
    }
    SetVersion(*version);
    return;
  }
  const std::vector<std::string_view> fields = Fields(line);
  // Only the second line can raise the version, and only above what the header gave. A version
  // line that does not raise it goes on to the parsers, none of which takes it.
  if (line_number_ == 2 && fields.size() == 2 && fields[0] == "version") {
    if (const std::optional<std::int64_t> version = Number(fields[1]);
        version && *version > reading_.version) {
      SetVersion(*version);
      return;
    }
  }
  const bool newer = reading_.version > kRecordVersion;
  // The order of the parsers does not matter: an answer line starts with a time, the others each
  // with their own word, so no line suits two of them.
  if (const std::optional<RecordedAnswer> answer = ParseAnswer(fields, newer)) {
    reading_.Add(*answer);
    return;
  }
  if (const std::optional<TestResult> test = ParseTest(fields)) {
    reading_.tests.push_back(*test);
    return;
  }
  if (std::optional<std::string> name = ParseName(fields)) {
    reading_.name = std::move(*name);
    return;
  }
  if (const std::optional<ParsedTotal> total = ParseTotal(fields)) {
    // The counts are added to what the card has, but box and last answer are replaced, as the line
    // gives the card's state at its end. A total line therefore has to come before the card's
    // later answers.
    CardTotals& card = reading_.totals.cards[{total->kind, total->state}];
    card.answers = Sum(card.answers, total->card.answers);
    card.right = Sum(card.right, total->card.right);
    card.hints = Sum(card.hints, total->card.hints);
    card.reviews = Sum(card.reviews, total->card.reviews);
    // Comes after answers and right are updated, because Misses is worked out from them.
    card.near_misses = std::min(Sum(card.near_misses, total->card.near_misses), card.Misses());
    card.box = total->card.box;
    card.last_session = total->card.last_session;
    card.last_right = total->card.last_right;
    card.last_time = total->card.last_time;
    return;
  }
  if (newer) {
    // Only counted here; Reading turns the count into one warning instead of one for each line.
    ++newer_lines_skipped_;
  } else {
    Warn("a torn or unknown line is skipped");
  }
}

void RecordReader::SetVersion(std::int64_t version) {
  // The number read may be as large as 10^15, so it is capped before it is narrowed to int.
  reading_.version = static_cast<int>(std::min<std::int64_t>(version, 1'000'000));
  if (reading_.version > kRecordVersion) {
    Warn("the record is of version " + std::to_string(reading_.version) +
         ", newer than this program's " + std::to_string(kRecordVersion) +
         ": what it does not know is skipped");
  }
}

void RecordReader::SkipLine(std::string why) {
  // An unreadable line still counts, so that warnings about later lines name the right ones.
  ++line_number_;
  if (!reading_.is_record) return;
  if (line_number_ == 1) {
    reading_.is_record = false;
    reading_.error = kNoHeader;
    return;
  }
  Warn(std::move(why));
}

// Adds the pending warning about skipped lines, hence not const. The count is then cleared, so a
// second call does not repeat the warning. The reference is to the reader's own reading, which
// further lines go on changing.
const RecordReading& RecordReader::Reading() {
  if (newer_lines_skipped_ > 0) {
    reading_.warnings.push_back(
        {line_number_, std::to_string(newer_lines_skipped_) +
                           (newer_lines_skipped_ == 1 ? " line" : " lines") +
                           " of the newer version skipped"});
    newer_lines_skipped_ = 0;
  }
  return reading_;
}

RecordReading ReadRecordText(std::string_view text) {
  RecordReader reader;
  // Empty text has no lines, so no header is asked for and the reading stays an empty but valid
  // record.
  for (const std::string_view line : Lines(text)) reader.Read(line);
  return reader.Reading();
}

std::string CompactRecord(std::string_view text, std::size_t kept_bytes) {
  const std::vector<std::string_view> lines = Lines(text);
  // The newest lines that fit in kept_bytes stay; everything from the header to them is summed.
  std::size_t first_kept = lines.size();
  // Walks back from the end, adding one byte per line for its line feed. With lines of 50 bytes
  // and 120 to keep, two take 102 and a third would make 153, so two stay. Stopping at 1 leaves
  // the header line to the reader in any case.
  for (std::size_t bytes = 0; first_kept > 1; --first_kept) {
    bytes += lines[first_kept - 1].size() + 1;
    if (bytes > kept_bytes) break;
  }
  RecordReader older;
  // Total lines of an earlier compaction are read here too, so their counts carry over into the
  // new ones.
  for (std::size_t i = 0; i < first_kept; ++i) older.Read(lines[i]);
  const RecordReading& summed = older.Reading();
  std::string compacted = RecordHeaderLine();
  // An empty name would give a line that ParseName refuses.
  if (!summed.name.empty()) compacted += NameLine(summed.name);
  // Written ahead of the kept lines, because reading a total line sets the box outright while
  // answers move it from there.
  for (const auto& [card, totals] : summed.totals.cards) {
    compacted += TotalLine(card.first, card.second, totals);
  }
  for (const TestResult& test : summed.tests) compacted += TestLine(test);
  // The kept lines are read on top of the totals, so only those the reader takes are kept.
  for (std::size_t i = first_kept; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = Fields(lines[i]);
    // An answer with a note this version does not know is dropped, as if read from a record of
    // this version.
    if (ParseAnswer(fields, false) || ParseTotal(fields) || ParseTest(fields) ||
        ParseName(fields)) {
      compacted += std::string(lines[i]) + "\n";
    }
  }
  return compacted;
}

}  // namespace volandra
