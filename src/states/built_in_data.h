#pragma once
// The one ordered list of built-in text items that the tables are filled from, and its reader.
// Items are numbered from 1; entry 0 of the list is empty and never read.

#include <array>
#include <string>
#include <string_view>

namespace volandra {

inline constexpr int kBuiltInItemCount = 579;
// Where each part of the list starts.
inline constexpr int kFirstFeedbackItem = 1;
inline constexpr int kFirstRecordItem = 21;
inline constexpr int kFirstRegionItem = 521;
inline constexpr int kFirstPostalCodeItem = 530;

// The item of that number; "" outside the list.
std::string BuiltInItem(int item);

}  // namespace volandra
