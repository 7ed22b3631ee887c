#pragma once
// The seven quizzes, numbered as the main menu offers them. The first six are also the kinds of
// question; Pot Luck draws one of them for every question.

namespace volandra {

enum class QuizKind { kStateName = 1, kCapital, kRegion, kRank, kStatehood, kNickname, kPotLuck };

inline constexpr int kQuestionKindCount = 6;

}  // namespace volandra
