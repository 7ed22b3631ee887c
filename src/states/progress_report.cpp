/*
 * Builds the study reports as strings, for one student or for a class. The helpers at the top
 * reduce record totals and readings to small structs (tallies, missed states, trends), and the
 * report functions lay these out as aligned text or as tab-separated rows. Comma-separated output
 * takes a second trip: the report function calls itself for tabs and passes the result to
 * CsvFromTsv, so helpers such as Share see only the text and tab formats. States run from 1 to 50,
 * and their postal codes are the keys that find their cards in the totals. Nothing is kept between
 * calls.
 */
#include "states/progress_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "machine/shown_text.h"
#include "machine/small_sort.h"
#include "states/state_codes.h"

namespace volandra {
namespace {

// The class table's column of record names, at its narrowest.
constexpr std::size_t kNameColumn = 30;

// Counts summed over a group of cards or sessions. SessionTrend leaves near_misses at 0, which
// does no harm because Share reads only answers and right.
struct Tally {
  std::int64_t answers = 0;
  std::int64_t right = 0;
  std::int64_t near_misses = 0;
};

// A state's misses over every kind (near misses are slips, not misses), and its answer of the
// latest time.
struct StateMisses {
  int state = 0;
  std::int64_t misses = 0;
  // Empty until a kind with answers has been found; MostMissed uses that as its sign that `last`
  // holds nothing yet.
  std::string last_kind;
  CardTotals last;
};

// Sums the cards of one kind. An empty kind switches the filter off, so the "all" figures come
// from every card in the totals, not from adding up the rows per kind.
Tally KindTally(const RecordTotals& totals, std::string_view kind) {
  Tally tally;
  for (const auto& [card, card_totals] : totals.cards) {
    if (!kind.empty() && card.first != kind) continue;
    tally.answers += card_totals.answers;
    tally.right += card_totals.right;
    tally.near_misses += card_totals.near_misses;
  }
  return tally;
}

std::string Share(const Tally& tally, ProgressFormat format) {
  // Returning here also keeps the division below from a zero divisor. A spreadsheet gets an empty
  // field, which it won't take for a share of 0.
  if (tally.answers == 0) return format == ProgressFormat::kTsv ? "" : "-";
  // Rounded to hundredths, but a share with a miss never shows as all right, nor one with a right
  // answer as none: 199 of 200 is 99%, not 100%.
  std::int64_t hundredths =
      std::llround(100.0 * static_cast<double>(tally.right) / static_cast<double>(tally.answers));
  // 199 of 200 is 99.5, which rounds to 100 and is brought back to 99. In the same way 1 of 300 is
  // 0.33, which rounds to 0 and is raised to 1 by the next line.
  if (tally.right < tally.answers) hundredths = std::min<std::int64_t>(hundredths, 99);
  if (tally.right > 0) hundredths = std::max<std::int64_t>(hundredths, 1);
  // The fraction is put together from whole digits, with two decimals in every case: 100 gives
  // "1.00", 57 gives "0.57" and 7 gives "0.07".
  if (format == ProgressFormat::kTsv) {
    return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
           std::to_string(hundredths % 10);
  }
  return std::to_string(hundredths) + "%";
}

// Padded to `width` columns as a terminal shows it: an accented letter of a name is one column.
std::string Padded(std::string text, std::size_t width, bool right_aligned) {
  const std::size_t shown_width = DisplayWidth(text);
  // Text that is too wide is returned whole, not cut. This test also keeps the subtraction below
  // from wrapping round, since both widths are unsigned.
  if (shown_width >= width) return text;
  const std::string blanks(width - shown_width, ' ');
  return right_aligned ? blanks + text : text + blanks;
}

// The states with misses, most missed first; states missed alike in order of admission.
std::vector<StateMisses> MostMissed(const RecordTotals& totals) {
  std::vector<StateMisses> missed;
  for (int state = 1; state <= 50; ++state) {
    StateMisses entry;
    entry.state = state;
    for (const std::string_view kind : kRecordKinds) {
      const CardTotals card =
          totals.Card(kind, PostalCodesByState()[static_cast<std::size_t>(state)]);
      // Misses add up over the kinds, so a state with 2 full misses in one kind and 1 in another
      // counts 3.
      entry.misses += card.FullMisses();
      // Times are compared as text, so they must be written in a form that sorts by time. The
      // strict comparison keeps the kind that comes first in kRecordKinds when two times are
      // equal.
      if (card.answers > 0 && (entry.last_kind.empty() || card.last_time > entry.last.last_time)) {
        entry.last_kind = kind;
        entry.last = card;
      }
    }
    // A state with near misses alone has a sum of 0 and stays off the list.
    if (entry.misses > 0) missed.push_back(entry);
  }
  // Ties by state, the order of admission they were gathered in.
  SmallSort(missed.begin(), missed.end(), [](const StateMisses& a, const StateMisses& b) {
    return a.misses != b.misses ? a.misses > b.misses : a.state < b.state;
  });
  return missed;
}

// A state's postal code and name.
std::pair<const std::string&, const std::string&> CodeAndName(const StateData& data, int state) {
  // The pair holds references, not copies: the name stays valid only as long as the caller's
  // `data` does.
  return {PostalCodesByState()[static_cast<std::size_t>(state)],
          data.state_table[static_cast<std::size_t>(state)].name};
}

constexpr std::size_t kMostMissedShown = 10;
constexpr std::size_t kMostMissedInRow = 3;

std::string Result(const CardTotals& card) {
  return card.last_right ? "right" : "wrong";
}

// The share right at either end of the sessions whose answers the record holds line by line: up
// to three sessions at each end, never the same one at both.
struct Trend {
  std::size_t sessions = 0;  // at each end; 0 with fewer than two sessions
  Tally first;
  Tally last;
};

// Adds up the answers at both ends of the record, walking forwards from the first session and
// backwards from the last.
Trend SessionTrend(const RecordReading& reading) {
  Trend trend;
  // Halving in whole numbers keeps the two ends apart: 1 session gives 0, 2 or 3 give 1, 5 give 2
  // with the middle one left out, and 6 or more give 3.
  trend.sessions = std::min<std::size_t>(3, reading.sessions.size() / 2);
  auto first = reading.sessions.begin();
  auto last = reading.sessions.rbegin();
  for (std::size_t i = 0; i < trend.sessions; ++i, ++first, ++last) {
    trend.first.answers += first->second.answers;
    trend.first.right += first->second.right;
    trend.last.answers += last->second.answers;
    trend.last.right += last->second.right;
  }
  return trend;
}

// The time of the latest answer or test.
std::string LastTime(const RecordReading& reading) {
  // Starts empty, which sorts before any other text, and stays empty for a record without answers
  // and tests. Callers must allow for that, as ShownDate does with its "-".
  std::string last;
  for (const auto& [card, totals] : reading.totals.cards) last = std::max(last, totals.last_time);
  for (const TestResult& test : reading.tests) last = std::max(last, test.time);
  return last;
}

std::string TrendText(const Trend& trend) {
  if (trend.sessions == 0) return "-";
  return Share(trend.first, ProgressFormat::kText) + " to " +
         Share(trend.last, ProgressFormat::kText);
}

std::string ShownDate(const std::string& time) {
  // Keeps the first 10 characters, the date part of a time, to fit the date columns of 10. A
  // shorter text comes back whole.
  return time.empty() ? "-" : time.substr(0, 10);
}

// One field for the class table, such as "TX 4, OH 2": code and misses, at most kMostMissedInRow
// states. It is empty when nothing was missed. The commas inside it are why CsvFromTsv has to
// quote this field.
std::string MissedMost(const RecordTotals& totals) {
  std::string missed_most;
  const std::vector<StateMisses> missed = MostMissed(totals);
  for (std::size_t i = 0; i < missed.size() && i < kMostMissedInRow; ++i) {
    if (i > 0) missed_most += ", ";
    missed_most += PostalCodesByState()[static_cast<std::size_t>(missed[i].state)] + " " +
                   std::to_string(missed[i].misses);
  }
  return missed_most;
}

// A row of text columns, indented by two blanks: each field padded to its width (right-aligned
// where the width is negative), two blanks between.
std::string TextRow(const std::vector<std::pair<std::string, int>>& fields) {
  std::string row;
  for (const auto& [text, width] : fields) {
    // The sign of the width only picks the side, so it must be dropped before the cast: a negative
    // number would turn into a huge unsigned width. A width of 0 leaves the text as it is, which
    // suits a last column of any length.
    row += "  " + Padded(text, static_cast<std::size_t>(std::abs(width)), width < 0);
  }
  while (row.ends_with(' ')) row.pop_back();
  return row + "\n";
}

std::string TsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (const std::string& field : fields) row += (row.empty() ? "" : "\t") + field;
  return row + "\n";
}

int KindColumn(std::string_view kind) {
  // At least 4 columns, so that "100%" fits under a kind with a shorter name. The heading and the
  // rows both take their width from here and so stay in line.
  return static_cast<int>(std::max<std::size_t>(kind.size(), 4));
}

std::string Tsv(std::int64_t number) {
  return std::to_string(number);
}

// A state missed by how many students, with their misses together.
struct ClassMisses {
  int state = 0;
  std::int64_t students = 0;
  std::int64_t misses = 0;
};

std::vector<ClassMisses> MissedByTheClass(const std::vector<ClassMember>& members) {
  std::vector<ClassMisses> missed;
  for (int state = 1; state <= 50; ++state) {
    // Only the state is given; the two counts start at 0 from their defaults.
    ClassMisses entry{state};
    for (const ClassMember& member : members) {
      std::int64_t misses = 0;
      for (const std::string_view kind : kRecordKinds) {
        misses += member.reading.totals
                      .Card(kind, PostalCodesByState()[static_cast<std::size_t>(state)])
                      .FullMisses();
      }
      // A student counts once for a state, however many misses and kinds there are: 3 misses in
      // one kind and 1 in another add 1 to students and 4 to misses.
      if (misses > 0) ++entry.students;
      entry.misses += misses;
    }
    if (entry.students > 0) missed.push_back(entry);
  }
  SmallSort(missed.begin(), missed.end(), [](const ClassMisses& a, const ClassMisses& b) {
    // The number of students weighs more than the misses: a state missed once each by 3 students
    // comes before one missed 9 times by 2. Comparing the state last leaves no two entries equal,
    // so the order doesn't depend on how the sort treats ties.
    if (a.students != b.students) return a.students > b.students;
    return a.misses != b.misses ? a.misses > b.misses : a.state < b.state;
  });
  return missed;
}

}  // namespace

std::string ProgressReport(const RecordTotals& totals, const StateData& data,
                           ProgressFormat format) {
  if (format == ProgressFormat::kCsv) {
    // The nested call asks for kTsv, so it goes one level deep and no further.
    return CsvFromTsv(ProgressReport(totals, data, ProgressFormat::kTsv));
  }
  const bool tsv = format == ProgressFormat::kTsv;
  std::string report =
      tsv ? "kind\tanswers\tright\tshare right\tnear misses\n"
          : "Answers by kind of question (near misses: wrong by a slip of typing)\n"
            "  kind       answers    right  near misses\n";
  // The two formats differ in content too: the text leaves out the number of right answers, which
  // the tab-separated row has beside the share. The text widths 9, 9, 9 and 13 match the heading
  // written out above, so a change to one needs a change to the other.
  const auto kind_row = [&](std::string_view name, const Tally& tally) {
    const std::string near_misses = std::to_string(tally.near_misses);
    return tsv ? std::string(name) + "\t" + std::to_string(tally.answers) + "\t" +
                     std::to_string(tally.right) + "\t" + Share(tally, format) + "\t" +
                     near_misses + "\n"
               : "  " + Padded(std::string(name), 9, false) +
                     Padded(std::to_string(tally.answers), 9, true) +
                     Padded(Share(tally, format), 9, true) + Padded(near_misses, 13, true) + "\n";
  };
  for (const std::string_view kind : kRecordKinds)
    report += kind_row(kind, KindTally(totals, kind));
  report += kind_row("all", KindTally(totals, ""));

  // The line break in front ends up as a blank line between two tables, since the table before it
  // has already ended its own last line. The later tables begin in the same way.
  report += tsv ? "\nstate\tname\tmisses\tlast kind\tlast result\tlast time\n"
                : "\nStates missed most\n  state                   misses  last answer\n";
  const std::vector<StateMisses> missed = MostMissed(totals);
  for (std::size_t i = 0; i < missed.size() && i < kMostMissedShown; ++i) {
    const StateMisses& m = missed[i];
    const auto& [code, name] = CodeAndName(data, m.state);
    report += tsv ? code + "\t" + name + "\t" + std::to_string(m.misses) + "\t" + m.last_kind +
                        "\t" + Result(m.last) + "\t" + m.last.last_time + "\n"
                  : "  " + Padded(code + " " + name, 22, false) +
                        Padded(std::to_string(m.misses), 8, true) + "  " + m.last_kind + " " +
                        Result(m.last) + ", " + m.last.last_time + "\n";
  }
  // Only the text says "none"; in the tab-separated form it would look like a row of data, so
  // there the heading stands alone.
  if (missed.empty() && !tsv) report += "  none\n";

  report += tsv ? "\nstate\tname"
                : "\nStates by box (1 " + std::string(BoxWord(1)) + ": back every session, 2 " +
                      std::string(BoxWord(2)) + ": every 2nd, 3 " + std::string(BoxWord(3)) +
                      ": every 4th,\n4 " + std::string(BoxWord(4)) + ": every 8th, 5 " +
                      std::string(BoxWord(5)) +
                      ": every 16th; - never asked)\n  state      "
                      "           ";
  for (const std::string_view kind : kRecordKinds) {
    report += tsv ? "\tbox " + std::string(kind) : " " + std::string(kind);
  }
  report += "\n";
  for (int state = 1; state <= 50; ++state) {
    const std::string& code = PostalCodesByState()[static_cast<std::size_t>(state)];
    const std::string& name = data.state_table[static_cast<std::size_t>(state)].name;
    report += tsv ? code + "\t" + name : "  " + Padded(code + " " + name, 22, false);
    for (const std::string_view kind : kRecordKinds) {
      const CardTotals card = totals.Card(kind, code);
      // A card without answers is shown as never asked, whatever its box field holds.
      const std::string box = card.answers == 0 ? (tsv ? "" : "-") : std::to_string(card.box);
      // Right-aligned to the length of the kind's name, so the box stands under the last letter of
      // its heading: under a name of 7 letters, "3" gets 6 blanks before it.
      report += tsv ? "\t" + box : " " + Padded(box, kind.size(), true);
    }
    report += "\n";
  }
  return report;
}

std::array<int, 50> StateBoxes(const RecordTotals& totals) {
  std::array<int, 50> boxes{};
  for (int state = 1; state <= 50; ++state) {
    // The result has no unused entry 0, unlike the table of codes, hence the shift by one.
    int& box = boxes[static_cast<std::size_t>(state - 1)];
    for (const std::string_view kind : kRecordKinds) {
      const CardTotals card =
          totals.Card(kind, PostalCodesByState()[static_cast<std::size_t>(state)]);
      // 0 doubles as "no box yet", so the first asked kind sets the box and later ones can only
      // lower it: boxes 4, 2 and 3 leave 2. This needs real boxes to start at 1.
      if (card.answers > 0 && (box == 0 || card.box < box)) box = card.box;
    }
  }
  return boxes;
}

std::string StudentReport(const RecordReading& reading, ProgressFormat format) {
  if (format == ProgressFormat::kCsv) {
    return CsvFromTsv(StudentReport(reading, ProgressFormat::kTsv));
  }
  // The trend is worked out from reading.sessions, while the number of sessions shown comes from
  // LastSession(), so the two figures have different sources.
  const Trend trend = SessionTrend(reading);
  const std::string last = LastTime(reading);
  const std::int64_t sessions = reading.LastSession();
  std::string report;
  if (format == ProgressFormat::kTsv) {
    report += "\nstudent\tsessions\tlast session\tshare right first sessions\t"
              "share right last sessions\n";
    report += TsvRow({reading.name, Tsv(sessions), last,
                      trend.sessions > 0 ? Share(trend.first, format) : "",
                      trend.sessions > 0 ? Share(trend.last, format) : ""});
    report += "\ntest\ttime\tright\twrong\tquestions\n";
    for (const TestResult& test : reading.tests) {
      report += TsvRow({test.file, test.time, Tsv(test.right), Tsv(test.wrong), Tsv(test.questions)});
    }
    return report;
  }
  report += "\nSessions\n";
  if (!reading.name.empty()) report += "  student: " + reading.name + "\n";
  report += "  sessions: " + std::to_string(sessions) +
            (last.empty() ? "" : ", the last on " + ShownDate(last)) + "\n";
  report += trend.sessions == 0
                ? "  trend: - (fewer than two sessions in the record)\n"
                : "  trend: " + Share(trend.first, format) + " right in the first " +
                      std::to_string(trend.sessions) + (trend.sessions == 1 ? " session, " : " sessions, ") +
                      Share(trend.last, format) + " in the last " + std::to_string(trend.sessions) +
                      "\n";
  report += "\nTests taken on the screen\n";
  // Leaves before the column headings are written, so an empty list has only its title and "none".
  if (reading.tests.empty()) return report + "  none\n";
  // 4 is the length of the heading "test", the least this column can be. The loop widens it to the
  // longest file name before any row is written, because the heading comes first.
  std::size_t file_width = 4;
  for (const TestResult& test : reading.tests) {
    file_width = std::max(file_width, DisplayWidth(test.file));
  }
  const int width = static_cast<int>(file_width);
  report += TextRow({{"test", width}, {"date", 10}, {"right", -5}, {"wrong", -5}, {"questions", -9}});
  for (const TestResult& test : reading.tests) {
    report += TextRow({{test.file, width},
                       {ShownDate(test.time), 10},
                       {std::to_string(test.right), -5},
                       {std::to_string(test.wrong), -5},
                       {std::to_string(test.questions), -9}});
  }
  return report;
}

std::string ClassReport(const std::vector<ClassMember>& members, const StateData& data,
                        ProgressFormat format) {
  if (format == ProgressFormat::kCsv) {
    return CsvFromTsv(ClassReport(members, data, ProgressFormat::kTsv));
  }
  const bool tsv = format == ProgressFormat::kTsv;
  // Widths are settled in passes over all the members before the first row is built. The 7 used
  // for the other two columns is the length of "student".
  std::size_t record_width = kNameColumn;
  std::size_t student_width = 7;
  for (const ClassMember& member : members) {
    record_width = std::max(record_width, DisplayWidth(member.record_name));
    student_width = std::max(student_width, DisplayWidth(member.reading.name));
  }
  const int records = static_cast<int>(record_width);
  const int students = static_cast<int>(student_width);
  // The student as the later tables name them: by name, else by record.
  const auto shown = [](const ClassMember& member) {
    return member.reading.name.empty() ? member.record_name : member.reading.name;
  };
  // Measured apart from student_width because a record's name may stand in for a missing student
  // name here and can be longer than every student's name.
  std::size_t shown_width = 7;
  for (const ClassMember& member : members) {
    shown_width = std::max(shown_width, DisplayWidth(shown(member)));
  }
  const int shown_column = static_cast<int>(shown_width);

  std::string report;
  if (tsv) {
    // The order of these fields must match the order in which the rows below are filled: five
    // fixed fields, one share per kind, then five more.
    std::vector<std::string> heading = {"record", "student", "answers", "right", "share right"};
    for (const std::string_view kind : kRecordKinds) heading.push_back("share " + std::string(kind));
    for (const char* field : {"sessions", "last session", "share right first sessions",
                              "share right last sessions", "missed most"}) {
      heading.push_back(field);
    }
    report += TsvRow(heading);
  } else {
    // The first table starts at the margin: TextRow's indent of two blanks is cut off the heading
    // and, further down, off each row alike, which keeps the columns in line.
    report += TextRow({{"record", records}, {"student", students}, {"answers", -7}, {"right", -5},
                       {"sessions", -8}, {"last", 10}, {"trend", 11}, {"missed most", 0}})
                  .substr(2);
  }
  for (const ClassMember& member : members) {
    const RecordTotals& totals = member.reading.totals;
    const Tally all = KindTally(totals, "");
    const Trend trend = SessionTrend(member.reading);
    const std::string last = LastTime(member.reading);
    const std::int64_t sessions = member.reading.LastSession();
    if (tsv) {
      std::vector<std::string> row = {member.record_name, member.reading.name, Tsv(all.answers),
                                      Tsv(all.right), Share(all, format)};
      for (const std::string_view kind : kRecordKinds) {
        row.push_back(Share(KindTally(totals, kind), format));
      }
      row.push_back(Tsv(sessions));
      row.push_back(last);
      row.push_back(trend.sessions > 0 ? Share(trend.first, format) : "");
      row.push_back(trend.sessions > 0 ? Share(trend.last, format) : "");
      row.push_back(MissedMost(totals));
      report += TsvRow(row);
    } else {
      report += TextRow({{member.record_name, records},
                         {member.reading.name.empty() ? "-" : member.reading.name, students},
                         {std::to_string(all.answers), -7},
                         {Share(all, format), -5},
                         {std::to_string(sessions), -8},
                         {ShownDate(last), 10},
                         {TrendText(trend), 11},
                         {MissedMost(totals), 0}})
                    .substr(2);
    }
  }

  // The spreadsheet's first table has the shares by kind; the text gives them a table.
  if (!tsv) {
    report += "\nShare right by kind\n";
    std::vector<std::pair<std::string, int>> heading = {{"student", shown_column}};
    for (const std::string_view kind : kRecordKinds) {
      // The minus asks TextRow for right alignment, so the shares stand under the end of each
      // kind's name.
      heading.push_back({std::string(kind), -KindColumn(kind)});
    }
    report += TextRow(heading);
    for (const ClassMember& member : members) {
      std::vector<std::pair<std::string, int>> row = {{shown(member), shown_column}};
      for (const std::string_view kind : kRecordKinds) {
        row.push_back({Share(KindTally(member.reading.totals, kind), format), -KindColumn(kind)});
      }
      report += TextRow(row);
    }
  }

  report += tsv ? "\nrecord\tstudent\ttest\ttime\tright\twrong\tquestions\n"
                : "\nTests taken on the screen\n";
  std::size_t file_width = 4;
  // Found in the same pass as the width; it decides whether the text gets column headings or
  // "none".
  bool any_test = false;
  for (const ClassMember& member : members) {
    for (const TestResult& test : member.reading.tests) {
      file_width = std::max(file_width, DisplayWidth(test.file));
      any_test = true;
    }
  }
  const int files = static_cast<int>(file_width);
  if (!tsv) {
    report += any_test ? TextRow({{"student", shown_column}, {"test", files}, {"date", 10},
                                  {"right", -5}, {"wrong", -5}, {"questions", -9}})
                       : "  none\n";
  }
  for (const ClassMember& member : members) {
    for (const TestResult& test : member.reading.tests) {
      // The spreadsheet keeps record and student in separate columns, even when the name is empty;
      // the text has one column for whichever of the two `shown` picks.
      report += tsv ? TsvRow({member.record_name, member.reading.name, test.file, test.time,
                              Tsv(test.right), Tsv(test.wrong), Tsv(test.questions)})
                    : TextRow({{shown(member), shown_column},
                               {test.file, files},
                               {ShownDate(test.time), 10},
                               {std::to_string(test.right), -5},
                               {std::to_string(test.wrong), -5},
                               {std::to_string(test.questions), -9}});
    }
  }

  report += tsv ? "\nstate\tname\tstudents\tmisses\n"
                : "\nStates missed by the most students\n  state                   students  misses\n";
  const std::vector<ClassMisses> missed = MissedByTheClass(members);
  for (std::size_t i = 0; i < missed.size() && i < kMostMissedShown; ++i) {
    const ClassMisses& m = missed[i];
    const auto& [code, name] = CodeAndName(data, m.state);
    // The widths 22, 8 and 6, with TextRow's two blanks before each, line up with the heading
    // written out above.
    report += tsv ? TsvRow({code, name, Tsv(m.students), Tsv(m.misses)})
                  : TextRow({{code + " " + name, 22}, {std::to_string(m.students), -8},
                             {std::to_string(m.misses), -6}});
  }
  if (missed.empty() && !tsv) report += "  none\n";
  return report;
}

// Splits at tabs and line breaks and writes each field again with the new separators. A tab or
// line break can therefore not be part of a field. For example, a row of the fields a and b,c
// becomes a,"b,c".
std::string CsvFromTsv(std::string_view tsv) {
  std::string csv;
  std::size_t start = 0;
  // Runs one step past the end so that a last field without a line break is still written. When
  // the text ends in a line break, that extra field is empty and adds nothing.
  for (std::size_t i = 0; i <= tsv.size(); ++i) {
    if (i < tsv.size() && tsv[i] != '\t' && tsv[i] != '\n') continue;
    const std::string_view field = tsv.substr(start, i - start);
    // Line breaks needn't be looked for, as they have already ended the field.
    if (field.find_first_of(",\"\r") == std::string_view::npos) {
      csv += field;
    } else {
      csv += '"';
      // A quote inside a quoted field is doubled: a"b comes out as "a""b".
      for (const char c : field) csv += c == '"' ? std::string("\"\"") : std::string(1, c);
      csv += '"';
    }
    // Past the end there is no separator to translate, so nothing is added there.
    if (i < tsv.size()) csv += tsv[i] == '\t' ? ',' : '\n';
    start = i + 1;
  }
  return csv;
}

}  // namespace volandra
