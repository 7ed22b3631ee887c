#pragma once
// The framed one-screen digest of a state on rows 13 to 22, shared by the review, the search and
// the quizzes.

#include "data/state_table.h"
#include "program.h"

namespace volandra {

// Draws the summary of the state (1 to 50) and leaves the normal text colours set. Paints rows 13
// to 22 only and waits for nothing.
void ShowStateSummary(Program& program, int state);

// Whether the record has the forms the summary picks apart: a region digit 1 to 9, a figure in
// parentheses in both entries, and two "/" in Symbols. A record without them is damaged.
bool HasSummaryForms(const StateRecord& record);

}  // namespace volandra
