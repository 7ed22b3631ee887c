#pragma once
// The seven quizzes, numbered as the main menu offers them. The first six are also the kinds of
// question; Pot Luck draws one of them for every question.

namespace volandra {

enum class QuizKind { kStateName = 1, kCapital, kRegion, kRank, kStatehood, kNickname, kPotLuck };

// Pot Luck stays last: the kinds of question are the ones before it, numbered from 1.
inline constexpr int kQuizKindCount = static_cast<int>(QuizKind::kPotLuck);
inline constexpr int kQuestionKindCount = kQuizKindCount - 1;

}  // namespace volandra
