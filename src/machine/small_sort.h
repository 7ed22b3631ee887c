#pragma once
// Sorting by insertion, for the few dozen items the program sorts at a time: in the browser it
// is a fraction of the code of std::sort, which is instantiated anew for every kind of item. It
// gives what std::sort gives wherever no two items tie, or the tied ones cannot be told apart.

#include <iterator>
#include <utility>

namespace volandra {

template <typename Iterator, typename Less>
void SmallSort(Iterator first, Iterator last, Less less) {
  if (first == last) return;
  for (Iterator i = std::next(first); i != last; ++i) {
    auto item = std::move(*i);
    Iterator hole = i;
    for (; hole != first && less(item, *std::prev(hole)); --hole) {
      *hole = std::move(*std::prev(hole));
    }
    *hole = std::move(item);
  }
}

template <typename Iterator>
void SmallSort(Iterator first, Iterator last) {
  SmallSort(first, last, [](const auto& a, const auto& b) { return a < b; });
}

}  // namespace volandra
