#pragma once
// Judging a typed answer and what the player sees around it: the plausibility messages, the
// comparison, the hints and the feedback lines.

#include <string>
#include <string_view>

#include "console/console.h"
#include "quiz/quiz_kind.h"
#include "states/state_table.h"

namespace volandra {

// The message that turns an absurd number away before it is judged, or "" when the typed answer
// may be judged.
std::string CheckAnswerRange(QuizKind kind, std::string_view typed);

// Compares in capitals (a to z and the accented letters of the data), blanks and digits exactly.
// An expected full stop or comma, which the entry refuses, may be typed as one blank or left out.
// A mended name may also be typed as it was handed down ("Bismark" for "Bismarck").
bool IsCorrectAnswer(std::string_view typed, std::string_view expected);

// A wrong answer that is the expected one but for a slip of typing: a blank trailing, doubled or
// left out, punctuation typed or left out, or in an answer of four letters or more without
// digits one letter wrong, missing, extra or swapped with its neighbour. The judgement stays
// IsCorrectAnswer's; the record and practice tell slips apart from not knowing.
bool IsNearMiss(std::string_view typed, std::string_view expected);

// Writes the hint of the level (0 or 1) in its dotted box on rows 15 to 17.
void ShowHint(Console& console, const StateRecord& record, QuizKind kind, int variant,
              std::string_view expected, int hint_level);

// The blinking praise from the cursor, and a reward tune when music is on.
void ShowPraise(Console& console, const StateData& data);
// The beep and the consolation line from the cursor, which asks whether to review the question.
void ShowConsolation(Console& console, const StateData& data);

}  // namespace volandra
