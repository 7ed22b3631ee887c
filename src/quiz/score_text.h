#pragma once
// The score as the quizzes show it: the share of right answers with two decimals, as 0.67.

#include <string>

namespace volandra {

std::string ScoreText(double score);

}  // namespace volandra
