#include "quiz/quiz_record.h"

#include <string>
#include <vector>

#include "quiz/practice_order.h"
#include "quiz/quiz_kinds.h"
#include "states/state_codes.h"

namespace volandra {

std::string_view RecordKindName(QuizKind kind) {
  return KindRow(kind).record_name;
}

int DrawQuestionState(Console& console, const QuizState& quiz, int state_limit) {
  const Machine& machine = console.machine;
  if (machine.practice && machine.record != nullptr) {
    const Record& record = *machine.record;
    const std::vector<int> order =
        PracticeOrder(record.Totals(), RecordKindName(quiz.kind), PostalCodesByState(),
                      record.Session(), state_limit, console.random);
    if (!order.empty()) return order.front();
  }
  return console.random.Draw(state_limit);
}

void KeepJudgedAnswer(Console& console, const QuizState& quiz, bool right, bool hint_shown,
                      bool review_seen) {
  Record* record = console.machine.record;
  if (record == nullptr) return;
  RecordedAnswer answer;
  answer.kind = RecordKindName(quiz.kind);
  answer.state = PostalCodesByState()[static_cast<std::size_t>(quiz.current_state)];
  answer.right = right;
  answer.hint = hint_shown;
  answer.review = review_seen;
  answer.pot_luck = quiz.pot_luck;
  record->Keep(std::move(answer));
}

}  // namespace volandra
