/*
 * Sums up, state by state, the cards of the kinds in play and words the result as one line of
 * text. PracticeOpeningLine and KnownLine go through the states 1 to the limit and look up a card
 * per kind by the state's postal code; LearnedLine only turns state numbers into names.
 */
#include "quiz/practice_lines.h"

#include <algorithm>

#include "states/state_codes.h"

namespace volandra {
namespace {

std::string Counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::string PracticeOpeningLine(const RecordTotals& totals,
                                const std::vector<std::string_view>& kinds, std::int64_t session,
                                int limit) {
  int missed = 0;
  int due = 0;
  int fresh = 0;
  for (int state = 1; state <= limit; ++state) {
    const std::string& code = PostalCodesByState()[static_cast<std::size_t>(state)];
    bool state_missed = false;
    bool state_due = false;
    bool state_new = false;
    // One card of any kind is enough to set a flag, and the chain below counts a state once at
    // most: missed with one kind and never asked with another, it counts as missed only.
    for (const std::string_view kind : kinds) {
      const CardTotals card = totals.Card(kind, code);
      state_missed = state_missed || (card.answers > 0 && !card.last_right);
      state_due = state_due || (card.answers > 0 && card.DueIn(session));
      state_new = state_new || card.answers == 0;
    }
    if (state_missed) {
      ++missed;
    } else if (state_due) {
      ++due;
    } else if (state_new) {
      ++fresh;
    }
  }
  std::vector<std::string> parts;
  if (missed > 0) parts.push_back(Counted(missed, "missed state", "missed states"));
  if (due > 0) parts.push_back(Counted(due, "state due again", "states due again"));
  if (fresh > 0) parts.push_back(Counted(fresh, "new state", "new states"));
  if (parts.empty()) return "practising states known or due soon: none is due";
  std::string line = "practising " + parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Three parts read "a, b and c": part 1 gets the comma; part 2, the last, gets the " and ".
    line += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  }
  return line;
}

std::string LearnedLine(const StateData& data, const std::vector<int>& learned) {
  if (learned.empty()) return "learned: none";
  std::string line = "learned: ";
  for (std::size_t i = 0; i < learned.size(); ++i) {
    if (i > 0) line += ", ";
    line += data.state_table[static_cast<std::size_t>(learned[i])].name;
  }
  return line;
}

std::string KnownLine(const RecordTotals& totals, const std::vector<std::string_view>& kinds,
                      int limit) {
  int known = 0;
  for (int state = 1; state <= limit; ++state) {
    const std::string& code = PostalCodesByState()[static_cast<std::size_t>(state)];
    int lowest = 0;  // 0: no card asked
    for (const std::string_view kind : kinds) {
      const CardTotals card = totals.Card(kind, code);
      // The weakest card asked decides: boxes 4 and 2 give 2, and a kind never asked is passed
      // over rather than counted as the lowest.
      if (card.answers > 0) lowest = lowest == 0 ? card.box : std::min(lowest, card.box);
    }
    if (lowest >= kFirstKnownBox) ++known;
  }
  return "known: " + std::to_string(known) + " of " + std::to_string(limit);
}

}  // namespace volandra
