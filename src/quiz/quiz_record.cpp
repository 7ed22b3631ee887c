/*
 * Passes judged quiz answers to the study record and, in practice, lets that record steer which
 * state is asked next. A state is drawn first; once its question has been judged, the answer is
 * noted in the same PracticeRun and then kept in the record. Without a record, drawing falls back
 * to a plain random state and keeping does nothing.
 */
#include "quiz/quiz_record.h"

#include <string>
#include <vector>

#include "quiz/quiz_kinds.h"
#include "states/state_codes.h"

namespace volandra {

std::string_view RecordKindName(QuizKind kind) {
  return KindRow(kind).record_name;
}

bool Practising(const Console& console) {
  return console.machine.practice && console.machine.record != nullptr;
}

int DrawQuestionState(Console& console, const QuizState& quiz, int state_limit, PracticeRun& run) {
  if (!Practising(console)) return console.random.Draw(state_limit);
  const Record& record = *console.machine.record;
  return NextPracticeState(record.Totals(), RecordKindName(quiz.kind), PostalCodesByState(),
                           record.Session(), state_limit, quiz.question_number, run,
                           console.random);
}

RecordedAnswer JudgedRecordAnswer(QuizKind kind, int state, bool pot_luck,
                                  const JudgedAnswer& judged) {
  RecordedAnswer answer;
  answer.kind = RecordKindName(kind);
  answer.state = PostalCodesByState()[static_cast<std::size_t>(state)];
  answer.right = judged.right;
  answer.hint = judged.hint_shown;
  answer.review = judged.review_seen;
  answer.pot_luck = pot_luck;
  answer.near_miss = judged.near_miss;
  return answer;
}

void KeepJudgedAnswer(Console& console, const QuizState& quiz, const JudgedAnswer& judged,
                      PracticeRun& run) {
  Record* record = console.machine.record;
  if (record == nullptr) return;
  RecordedAnswer answer =
      JudgedRecordAnswer(quiz.kind, quiz.current_state, quiz.pot_luck, judged);
  // The card is read before Keep, so the run sees the totals as they stood without this answer.
  // Keep also comes last because the answer is moved into it.
  NotePracticeAnswer(run, answer.kind, quiz.current_state, quiz.question_number, answer.right,
                     record->Totals().Card(answer.kind, answer.state));
  record->Keep(std::move(answer));
}

}  // namespace volandra
