#pragma once
// The quizzes, the first seven numbered as the main menu offers them. The first six are also the
// kinds of question; Pot Luck draws one of them for every question. The map quiz, reached from
// the review's map and --map-quiz, asks the state highlighted on the map. What each kind is made
// of stands in the table of quiz/quiz_kinds.h.

namespace volandra {

// kEnd is no kind: it counts them, so that the table can tell a kind without its row. A new kind
// goes before it.
enum class QuizKind {
  kStateName = 1,
  kCapital,
  kRegion,
  kRank,
  kStatehood,
  kNickname,
  kPotLuck,
  kMapName,
  kEnd
};

inline constexpr int kQuizKindCount = static_cast<int>(QuizKind::kEnd) - 1;

}  // namespace volandra
