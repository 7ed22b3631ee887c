#pragma once
// The sample test files shipped in samples/: one per state, made from the built-in facts, so that
// the test mode can be tried on a fresh install and a teacher has examples to copy.

#include <string>

#include "states/state_table.h"

namespace volandra {

inline constexpr int kSampleQuestions = 20;

// The file for the state at `list_number` of the state list (1 = AL), CR LF lines; `data` holds
// the loaded records, region names and postal codes.
std::string SampleTestText(const StateData& data, int list_number);

}  // namespace volandra
