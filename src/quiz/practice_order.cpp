#include "quiz/practice_order.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace volandra {

std::vector<int> PracticeOrder(const RecordTotals& totals, std::string_view kind,
                               const std::array<std::string, 51>& codes, std::int64_t session,
                               int limit, Random& random) {
  struct Due {
    int state;
    std::tuple<int, bool, std::int64_t> rank;  // box, never asked, fewer misses
  };
  std::vector<Due> due;
  for (int state = 1; state <= limit; ++state) {
    const CardTotals card = totals.Card(kind, codes[static_cast<std::size_t>(state)]);
    if (card.DueIn(session)) due.push_back({state, {card.box, card.answers == 0, -card.Misses()}});
  }
  // Shuffled first, so that the stable sort leaves states alike in random order.
  for (std::size_t i = due.size(); i > 1; --i) {
    std::swap(due[i - 1], due[static_cast<std::size_t>(random.Draw(static_cast<int>(i)) - 1)]);
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.rank < b.rank; });
  std::vector<int> order;
  for (const Due& d : due) order.push_back(d.state);
  return order;
}

}  // namespace volandra
