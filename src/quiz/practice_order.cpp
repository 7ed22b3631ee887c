#include "quiz/practice_order.h"

#include <algorithm>
#include <tuple>

namespace volandra {
namespace {

struct Candidate {
  int state;
  std::tuple<std::int64_t, std::int64_t, std::int64_t> rank;  // the least first
};

// The candidates of one question, by what they are to the student.
struct Pools {
  std::vector<Candidate> retries_overdue;  // missed once in this quiz, twice the gap passed
  std::vector<Candidate> retries_ready;    // missed in this session, their gap passed
  std::vector<Candidate> retries_waiting;  // missed in this session, their gap not yet passed
  std::vector<Candidate> missed;           // missed when last asked, in an earlier session, due
  std::vector<Candidate> fresh;            // never asked
  std::vector<Candidate> known;            // right when last asked: due ones first, then soonest
};

// What each question of a round of five asks first; each falls back on the others.
enum class Slot { kMissed, kNew, kKnown };
constexpr Slot kRound[] = {Slot::kMissed, Slot::kNew, Slot::kMissed, Slot::kNew, Slot::kKnown};

Pools PoolsOf(const RecordTotals& totals, std::string_view kind,
              const std::array<std::string, 51>& codes, std::int64_t session, int limit,
              int question, const PracticeRun& run) {
  Pools pools;
  for (int state = 1; state <= limit; ++state) {
    const CardTotals card = totals.Card(kind, codes[static_cast<std::size_t>(state)]);
    if (card.answers == 0) {
      pools.fresh.push_back({state, {0, 0, 0}});
    } else if (card.last_session == session) {
      if (card.last_right) continue;
      // A card missed in an earlier quiz of this session has no entry in the run: its gap has
      // passed.
      const auto at = run.missed_at.find({std::string(kind), state});
      const int asked_at = at == run.missed_at.end() ? 0 : at->second.question;
      const int gap = at == run.missed_at.end() ? 0 : kPracticeRetryGap * at->second.misses;
      const int since = question - asked_at;
      const bool first_miss = at != run.missed_at.end() && at->second.misses == 1;
      std::vector<Candidate>& pool = first_miss && since >= 2 * gap ? pools.retries_overdue
                                     : since >= gap                 ? pools.retries_ready
                                                                    : pools.retries_waiting;
      pool.push_back({state, {asked_at, 0, 0}});
    } else if (!card.last_right && card.DueIn(session)) {
      pools.missed.push_back({state, {-card.FullMisses(), -card.Misses(), 0}});
    } else {
      const std::int64_t wait =
          card.DueIn(session) ? 0 : card.last_session + BoxInterval(card.box) - session;
      pools.known.push_back({state, {wait, card.box, card.last_session}});
    }
  }
  return pools;
}

// The first by rank; alike ones by a random draw.
int FirstOf(std::vector<Candidate>& pool, Random& random) {
  for (std::size_t i = pool.size(); i > 1; --i) {
    std::swap(pool[i - 1], pool[static_cast<std::size_t>(random.Draw(static_cast<int>(i)) - 1)]);
  }
  return std::min_element(pool.begin(), pool.end(),
                          [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; })
      ->state;
}

}  // namespace

int NextPracticeState(const RecordTotals& totals, std::string_view kind,
                      const std::array<std::string, 51>& codes, std::int64_t session, int limit,
                      int question, PracticeRun& run, Random& random) {
  Pools pools = PoolsOf(totals, kind, codes, session, limit, question, run);
  std::vector<Candidate>& misses = !pools.retries_overdue.empty() ? pools.retries_overdue
                                   : !pools.retries_ready.empty() ? pools.retries_ready
                                                                  : pools.missed;
  const bool missed_may_come = run.missed_asked + 1 <= 2 * (run.others_asked + 1);
  const Slot slot = kRound[(run.missed_asked + run.others_asked) % std::size(kRound)];
  std::vector<std::vector<Candidate>*> order;
  // A first miss of the quiz that has waited twice its gap comes before a new card, but not
  // before a known one: the round keeps those.
  if (!pools.retries_overdue.empty() && slot == Slot::kNew) order.push_back(&misses);
  switch (slot) {
    case Slot::kMissed:
      order.insert(order.end(), {&misses, &pools.fresh, &pools.known});
      break;
    case Slot::kNew:
      order.insert(order.end(), {&pools.fresh, &misses, &pools.known});
      break;
    case Slot::kKnown:
      order.insert(order.end(), {&pools.known, &pools.fresh, &misses});
      break;
  }
  for (std::vector<Candidate>* pool : order) {
    if (pool->empty() ||
        (pool == &misses && !missed_may_come && !(pools.fresh.empty() && pools.known.empty()))) {
      continue;
    }
    ++(pool == &misses ? run.missed_asked : run.others_asked);
    return FirstOf(*pool, random);
  }
  if (!pools.retries_waiting.empty()) {
    ++run.missed_asked;
    return FirstOf(pools.retries_waiting, random);
  }
  // Every card is answered right in this session: its answers now move no box.
  ++run.others_asked;
  return random.Draw(limit);
}

void NotePracticeAnswer(PracticeRun& run, std::string_view kind, int state, int question,
                        bool right, const CardTotals& before) {
  const std::pair<std::string, int> card{std::string(kind), state};
  if (!right) {
    PracticeRun::Miss& miss = run.missed_at[card];
    miss.question = question;
    ++miss.misses;
    return;
  }
  run.missed_at.erase(card);
  const bool was_missed = before.answers > 0 && !before.last_right;
  if (was_missed && std::find(run.learned.begin(), run.learned.end(), state) == run.learned.end()) {
    run.learned.push_back(state);
  }
}

}  // namespace volandra
