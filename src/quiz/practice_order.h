#pragma once
// Practice of what is missed: which state each question of a practising quiz asks, from what the
// study record holds and what the quiz has asked so far.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/random.h"
#include "machine/study_record.h"

namespace volandra {

// A card missed in a run comes back this many questions after its miss, at the earliest; after
// its second miss in the run twice as many, and so on.
inline constexpr int kPracticeRetryGap = 3;

// What a practising quiz has asked and learned so far.
struct PracticeRun {
  // Questions that asked a missed card, and the others; the missed ones stay at about two
  // thirds, so that a run is never made of misses alone.
  int missed_asked = 0;
  int others_asked = 0;
  // Each card missed in this quiz and not yet answered right, by kind and state number: the
  // question of its latest miss and its misses in the quiz.
  struct Miss {
    int question = 0;
    int misses = 0;
  };
  std::map<std::pair<std::string, int>, Miss> missed_at;
  // States answered right that were missed before (earlier in the run or in the record), in the
  // order learned, each once.
  std::vector<int> learned;
};

// The state of question `question` of `kind`, among states 1 to `limit`. The questions go round
// in fives: missed, new, missed, new, known. A missed one is a card missed in this session once
// its gap has passed, else one missed when last asked that is due (most missed first); a new one
// was never asked; a known one was right when last asked, not in this session (due ones first,
// the lowest box first, then those due soonest). A card missed once in this quiz that has waited
// twice the gap takes a new one's place too. Each falls back on the others, missed ones only
// while they stay within two of every three questions. When every card is answered right in
// this session, a random state. Alike cards come in random order. `codes` are the postal codes by
// state number. Counts the choice in `run`.
int NextPracticeState(const RecordTotals& totals, std::string_view kind,
                      const std::array<std::string, 51>& codes, std::int64_t session, int limit,
                      int question, PracticeRun& run, Random& random);

// Notes a judged answer of `kind` about `state` in `run`; `before` is its card before the answer.
void NotePracticeAnswer(PracticeRun& run, std::string_view kind, int state, int question,
                        bool right, const CardTotals& before);

}  // namespace volandra
