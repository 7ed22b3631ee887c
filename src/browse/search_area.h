#pragma once
// What a search looks in, numbered as the area menu of the search offers it.

namespace volandra {

enum class SearchArea {
  kStateName = 1,
  kRegion,
  kCapital,
  kStatehoodYear,
  kStatehoodRank,
  kPopulationRank,
  kAreaRank,
  kNickname,
  kPopulation,
  kArea,
  kSymbols,
  kMisc,
};

inline constexpr int kSearchAreaCount = 12;

}  // namespace volandra
