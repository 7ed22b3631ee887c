#pragma once
// The map quiz, "Name the state": the map of the fifty states with one highlighted, its name
// typed and judged as the State Name quiz judges it, with hints, the score and the review of the
// states missed. Everything it writes stands over the map's sea and Canada, so the state asked is
// never covered, and row 25 stays blank.

#include <optional>
#include <string_view>

#include "console/console.h"
#include "machine/study_record.h"
#include "quiz/quiz_state.h"
#include "states/state_table.h"

namespace volandra {

// Runs the quiz until the player leaves it, asking about states 1 to state_limit. The screen has
// been cleared and the cursor put at row 1, column 15.
void RunMapQuiz(Console& console, const StateData& data, QuizState& quiz, int state_limit);

// A name typed for `state` elsewhere (the browser page's own map quiz), judged as this quiz
// judges it: the record's answer, or none for a line this quiz would not judge (empty,
// punctuation, or one of its keys).
std::optional<RecordedAnswer> JudgedMapName(const StateData& data, int state,
                                            std::string_view typed, bool hint_shown);

}  // namespace volandra
