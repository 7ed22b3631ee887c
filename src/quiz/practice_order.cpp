#include "quiz/practice_order.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "machine/small_sort.h"

namespace volandra {

std::vector<int> PracticeOrder(const RecordTotals& totals, std::string_view kind,
                               const std::array<std::string, 51>& codes, std::int64_t session,
                               int limit, Random& random) {
  struct Due {
    int state;
    std::tuple<int, bool, std::int64_t> rank;  // box, never asked, fewer misses
    std::size_t drawn = 0;                     // place after the shuffle
  };
  std::vector<Due> due;
  for (int state = 1; state <= limit; ++state) {
    const CardTotals card = totals.Card(kind, codes[static_cast<std::size_t>(state)]);
    if (card.DueIn(session)) due.push_back({state, {card.box, card.answers == 0, -card.Misses()}});
  }
  // Shuffled first, so that states alike stay in random order: ties go by the place drawn (a
  // sort with that tie-break orders as a stable one and is smaller in the browser).
  for (std::size_t i = due.size(); i > 1; --i) {
    std::swap(due[i - 1], due[static_cast<std::size_t>(random.Draw(static_cast<int>(i)) - 1)]);
  }
  for (std::size_t i = 0; i < due.size(); ++i) due[i].drawn = i;
  SmallSort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return std::tie(a.rank, a.drawn) < std::tie(b.rank, b.drawn);
  });
  std::vector<int> order;
  for (const Due& d : due) order.push_back(d.state);
  return order;
}

}  // namespace volandra
