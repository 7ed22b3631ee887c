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
  std::string last_kind;
  CardTotals last;
};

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
  if (tally.answers == 0) return format == ProgressFormat::kTsv ? "" : "-";
  // Rounded to hundredths, but a share with a miss never shows as all right, nor one with a right
  // answer as none: 199 of 200 is 99%, not 100%.
  std::int64_t hundredths =
      std::llround(100.0 * static_cast<double>(tally.right) / static_cast<double>(tally.answers));
  if (tally.right < tally.answers) hundredths = std::min<std::int64_t>(hundredths, 99);
  if (tally.right > 0) hundredths = std::max<std::int64_t>(hundredths, 1);
  if (format == ProgressFormat::kTsv) {
    return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
           std::to_string(hundredths % 10);
  }
  return std::to_string(hundredths) + "%";
}

// Padded to `width` columns as a terminal shows it: an accented letter of a name is one column.
std::string Padded(std::string text, std::size_t width, bool right_aligned) {
  const std::size_t shown_width = DisplayWidth(text);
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
      entry.misses += card.FullMisses();
      if (card.answers > 0 && (entry.last_kind.empty() || card.last_time > entry.last.last_time)) {
        entry.last_kind = kind;
        entry.last = card;
      }
    }
    if (entry.misses > 0) missed.push_back(entry);
  }
  // Ties by state, the order of admission they were gathered in.
  SmallSort(missed.begin(), missed.end(), [](const StateMisses& a, const StateMisses& b) {
    return a.misses != b.misses ? a.misses > b.misses : a.state < b.state;
  });
  return missed;
}

constexpr std::size_t kMostMissedShown = 10;
constexpr std::size_t kMostMissedInRow = 3;

std::string Result(const CardTotals& card) {
  return card.last_right ? "right" : "wrong";
}

}  // namespace

std::string ProgressReport(const RecordTotals& totals, const StateData& data,
                           ProgressFormat format) {
  const bool tsv = format == ProgressFormat::kTsv;
  std::string report =
      tsv ? "kind\tanswers\tright\tshare right\tnear misses\n"
          : "Answers by kind of question (near misses: wrong by a slip of typing)\n"
            "  kind       answers    right  near misses\n";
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

  report += tsv ? "\nstate\tname\tmisses\tlast kind\tlast result\tlast time\n"
                : "\nStates missed most\n  state                   misses  last answer\n";
  const std::vector<StateMisses> missed = MostMissed(totals);
  for (std::size_t i = 0; i < missed.size() && i < kMostMissedShown; ++i) {
    const StateMisses& m = missed[i];
    const std::string& code = PostalCodesByState()[static_cast<std::size_t>(m.state)];
    const std::string& name = data.state_table[static_cast<std::size_t>(m.state)].name;
    report += tsv ? code + "\t" + name + "\t" + std::to_string(m.misses) + "\t" + m.last_kind +
                        "\t" + Result(m.last) + "\t" + m.last.last_time + "\n"
                  : "  " + Padded(code + " " + name, 22, false) +
                        Padded(std::to_string(m.misses), 8, true) + "  " + m.last_kind + " " +
                        Result(m.last) + ", " + m.last.last_time + "\n";
  }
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
      const std::string box = card.answers == 0 ? (tsv ? "" : "-") : std::to_string(card.box);
      report += tsv ? "\t" + box : " " + Padded(box, kind.size(), true);
    }
    report += "\n";
  }
  return report;
}

std::array<int, 50> StateBoxes(const RecordTotals& totals) {
  std::array<int, 50> boxes{};
  for (int state = 1; state <= 50; ++state) {
    int& box = boxes[static_cast<std::size_t>(state - 1)];
    for (const std::string_view kind : kRecordKinds) {
      const CardTotals card =
          totals.Card(kind, PostalCodesByState()[static_cast<std::size_t>(state)]);
      if (card.answers > 0 && (box == 0 || card.box < box)) box = card.box;
    }
  }
  return boxes;
}

std::string ClassProgressHeading(ProgressFormat format, std::size_t name_width) {
  return format == ProgressFormat::kTsv
             ? "record\tanswers\tright\tshare right\tmissed most\n"
             : Padded("record", std::max(name_width, kNameColumn), false) +
                   "  answers  right  missed most\n";
}

std::string ClassProgressRow(std::string_view record_name, const RecordTotals& totals,
                             ProgressFormat format, std::size_t name_width) {
  const Tally all = KindTally(totals, "");
  std::string missed_most;
  const std::vector<StateMisses> missed = MostMissed(totals);
  for (std::size_t i = 0; i < missed.size() && i < kMostMissedInRow; ++i) {
    if (i > 0) missed_most += ", ";
    missed_most += PostalCodesByState()[static_cast<std::size_t>(missed[i].state)] + " " +
                   std::to_string(missed[i].misses);
  }
  if (format == ProgressFormat::kTsv) {
    return std::string(record_name) + "\t" + std::to_string(all.answers) + "\t" +
           std::to_string(all.right) + "\t" + Share(all, format) + "\t" + missed_most + "\n";
  }
  return Padded(std::string(record_name), std::max(name_width, kNameColumn), false) +
         Padded(std::to_string(all.answers), 9, true) + Padded(Share(all, format), 7, true) + "  " +
         missed_most + "\n";
}

}  // namespace volandra
