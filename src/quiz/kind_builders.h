#pragma once
// The parts that differ between the kinds of question, as the table of quiz kinds
// (quiz/quiz_kinds.h) names them: what each asks, the hint it gives and the answers it turns away.

#include <string>
#include <string_view>

#include "console/console.h"
#include "states/state_table.h"

namespace volandra {

// Writes the question of variant 1 to 4 about the state (its number) and returns the answer it
// expects. The region question places the cursor itself, the map question draws the whole
// screen; the others write from the cursor.
using QuestionBuilder = std::string (*)(Console& console, const StateData& data, int state,
                                        int variant);
// The hint's text for hint level 0 (the first "?") or 1.
using HintBuilder = std::string (*)(const StateRecord& record, int variant,
                                    std::string_view expected, int hint_level);
// The message that turns the typed answer away before it is judged, or "" to judge it.
using RangeRule = std::string (*)(std::string_view typed);

std::string StateNameQuestion(Console& console, const StateData& data, int state, int variant);
std::string CapitalQuestion(Console& console, const StateData& data, int state, int variant);
std::string RegionQuestion(Console& console, const StateData& data, int state, int variant);
std::string RankQuestion(Console& console, const StateData& data, int state, int variant);
std::string StatehoodQuestion(Console& console, const StateData& data, int state, int variant);
std::string NicknameQuestion(Console& console, const StateData& data, int state, int variant);
// The map with the state highlighted and unnamed.
std::string MapQuestion(Console& console, const StateData& data, int state, int variant);

// The answer's first letter, then its first two.
std::string FirstLettersHint(const StateRecord& record, int variant, std::string_view expected,
                             int hint_level);
// The population or the area, whichever the variant asks the rank of.
std::string PopulationOrAreaHint(const StateRecord& record, int variant, std::string_view expected,
                                 int hint_level);
// The state's capital, then the first two letters of its name: short, for the map's free corner.
std::string CapitalThenLettersHint(const StateRecord& record, int variant,
                                   std::string_view expected, int hint_level);
// One of the state's two history lines.
std::string HistoryHint(const StateRecord& record, int variant, std::string_view expected,
                        int hint_level);

std::string RegionRange(std::string_view typed);
std::string RankRange(std::string_view typed);
std::string StatehoodRange(std::string_view typed);

}  // namespace volandra
