/*
 * Asks for the name of the one state highlighted on a drawn map. RunMapQuiz resets the quiz state,
 * shows the intro and hands RunQuestions five callbacks: ask, read, judge, show the score and
 * wait. They share one QuizSession: AskQuestion stores the state and the expected name there, so
 * it must come before ReadAnswer and JudgeAnswer, which use them. shown_states is empty while a
 * question stands and holds the state once it is judged. JudgedMapName judges a name without a
 * console, through the same JudgeName.
 */
#include "quiz/map_quiz.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "quiz/answer_checking.h"
#include "quiz/kind_builders.h"
#include "quiz/line_screening.h"
#include "quiz/practice_lines.h"
#include "quiz/question_modes.h"
#include "quiz/quiz_kinds.h"
#include "quiz/quiz_record.h"
#include "quiz/quiz_steps.h"
#include "quiz/score_text.h"
#include "states/state_map.h"
#include "states/state_summary.h"

namespace volandra {
namespace {

// The free corners of the map (over Canada), and how much of each row they leave free.
constexpr int kStatusColumn = 18;
constexpr int kPromptColumn = 46;
constexpr int kPromptWidth = 35;
constexpr int kQuestionRow = 2;
constexpr int kQuestionColumn = 31;
constexpr int kEntryColumn = 48;
constexpr int kEntryWidth = 27;
constexpr int kMessageRow = 3;
constexpr int kMessageColumn = 48;
constexpr int kMessageWidth = 27;
constexpr int kAnswerRow = 4;
constexpr int kAnswerColumn = 53;
// Over the Gulf of Mexico.
constexpr int kNearMissRow = 24;
constexpr int kNearMissColumn = 41;

// A longer text keeps its full length, since the greater of the two sizes is used; an empty one
// becomes `width` blanks, which is how JudgeAnswer wipes the message row.
std::string Padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(std::max(width, static_cast<int>(text.size()))), ' ');
  return text;
}

// The right-hand part of row 1: the keys of the question, or what the program waits for.
void ShowPrompt(Console& console, const std::string& text) {
  PrintAt(console, 1, kPromptColumn, Padded(text, kPromptWidth));
}

void ShowMessage(Console& console, const std::string& text) {
  PrintAt(console, kMessageRow, kMessageColumn, Padded(text, kMessageWidth));
}

void AskQuestion(QuizSession& session) {
  Console& console = session.console;
  QuizState& quiz = session.quiz;
  console.machine.shown_states.Clear();
  ++quiz.question_number;
  quiz.current_state = DrawQuestionState(console, quiz, session.state_limit, session.practice);
  // MapQuestion has a single wording and ignores the variant, but the hint function is given it
  // too, so it needs a fixed value.
  quiz.variant = 1;
  session.hint_shown = false;
  // No check for a null builder is made here, unlike in BuildQuestion: the row of the quiz's kind
  // must have one.
  quiz.expected_answer =
      KindRow(quiz.kind).question(console, session.data, quiz.current_state, quiz.variant);
  PrintAt(
      console, 1, kStatusColumn,
      "Question " + NumberInTwoColumns(quiz.question_number) + "  Score: " + ScoreText(quiz.score));
  ShowPrompt(console, "  / = Menu  @ = Score  ? = Hint");
  PrintAt(console, kQuestionRow, kQuestionColumn, "Name the state");
}

// Reads lines until one is an answer to judge, or one that ends the question.
TypedLine ReadAnswer(QuizSession& session) {
  Console& console = session.console;
  QuizState& quiz = session.quiz;
  for (;;) {
    // Each pass blanks the field first, so that a rejected line does not stay under the next one;
    // the printing moves the cursor, which is then set back to the start of the field.
    PrintAt(console, kQuestionRow, kEntryColumn, std::string(kEntryWidth, ' '));
    MoveCursor(console, kQuestionRow, kEntryColumn);
    // One column less than the blanked field: the cursor after the last letter stays off Maine.
    quiz.typed_answer = ReadWholeLine(console, kEntryWidth - 1);
    const TypedLine line = ScreenTypedLine(quiz.typed_answer);
    switch (line) {
      case TypedLine::kReadAgain:
        continue;
      case TypedLine::kPunctuation:
        Beep(console);
        ShowMessage(console, "No Punctuation, Please");
        continue;
      case TypedLine::kHint:
        ShowMessage(console,
                    KindRow(quiz.kind).hint(session.data.state_table[quiz.current_state],
                                            quiz.variant, quiz.expected_answer, quiz.hint_level));
        // The first hint is built at level 0 and any further one at level 1, until a line is
        // accepted as an answer.
        quiz.hint_level = 1;
        // Unlike the level, this stays set until the next question, so the answer is judged as one
        // given after a hint.
        session.hint_shown = true;
        continue;
      case TypedLine::kLeave:
      case TypedLine::kScore:
        return line;
      case TypedLine::kAnswer:
        quiz.hint_level = 0;
        return line;
    }
  }
}

// Keys other than Enter are read and dropped. The text is 33 characters long: from column 46 it
// ends in column 78 and covers the 26 characters of the review question.
void WaitForEnterAt(Console& console, int row, int column) {
  PrintAt(console, row, column, "Press the <ENTER> Key to Continue");
  while (WaitKey(console) != "\r") {
  }
}

// Judges the typed answer: praise, or the right name and the offer of the state's summary.
JudgedAnswer JudgeName(std::string_view typed, std::string_view name, bool hint_shown) {
  // IsNearMiss is asked only about a wrong answer, so `right` and `near_miss` are never both true.
  const bool right = IsCorrectAnswer(typed, name);
  return {.right = right, .near_miss = !right && IsNearMiss(typed, name), .hint_shown = hint_shown};
}

bool JudgeAnswer(QuizSession& session) {
  Console& console = session.console;
  QuizState& quiz = session.quiz;
  ShownStates& shown = console.machine.shown_states;
  ShowMessage(console, "");
  MoveCursor(console, kMessageRow, kMessageColumn);
  const JudgedAnswer judged = JudgeName(quiz.typed_answer, quiz.expected_answer, session.hint_shown);
  if (judged.right) {
    ++quiz.correct_count;
    ShowPraise(console, session.data);
    shown.ShowOne(quiz.current_state);
    ApplyTextColours(console);
    KeepJudgedAnswer(console, quiz, judged, session.practice);
    return true;
  }
  Beep(console);
  ShowMessage(console, " ## " + session.data.consolation_words[console.random.Draw(10)]);
  PrintAt(console, kAnswerRow, kAnswerColumn, "\xCD\xCD> " + quiz.expected_answer);
  shown.ShowOne(quiz.current_state);
  if (judged.near_miss && Practising(console)) {
    PrintAt(console, kNearMissRow, kNearMissColumn, kNearMissNote);
  }
  // Only the text of the question is printed here: the first callback below reads the key, the
  // second shows the state's summary.
  ShowPrompt(console, "Review Question (Y/N) <N>?");
  KeepWrongAnswer(
      session, judged, [&console] { return IsYes(WaitKey(console)); },
      [&session] {
        ShowStateSummary(session.console, session.data, session.quiz.current_state);
        WaitForEnter(session.console);
      });
  return false;
}

// The score, and on request the map of each state missed, named.
void ShowScore(QuizSession& session) {
  Console& console = session.console;
  const QuizState& quiz = session.quiz;
  ShownStates& shown = console.machine.shown_states;
  ApplyTextColours(console);
  ShowScoreLines(session);
  if (!IsYes(ReadChoiceKey(console).key)) return;
  for (const int state : quiz.error_list) {
    shown.ShowOne(state);
    // Called without kUnnamed, unlike in MapQuestion, as the name may be seen now.
    DrawStateMap(console, session.data, state);
    // Row 1 holds the state's name.
    WaitForEnterAt(console, kQuestionRow, 38);
  }
  shown.Clear();
}

}  // namespace

std::string MapQuestion(Console& console, const StateData& data, int state, int /*variant*/) {
  DrawStateMap(console, data, state, MapHighlight::kUnnamed);
  return data.state_table[state].name;
}

std::optional<RecordedAnswer> JudgedMapName(const StateData& data, int state,
                                            std::string_view typed, bool hint_shown) {
  // The range is tested before the table is indexed. With state 5, "Ohio" goes on to be judged,
  // while "Ohio?" screens as a hint and "Ohio." as punctuation, and both give no answer.
  if (state < 1 || state > 50 || ScreenTypedLine(typed) != TypedLine::kAnswer) return std::nullopt;
  return JudgedRecordAnswer(QuizKind::kMapName, state, false,
                            JudgeName(typed, data.state_table[state].name, hint_shown));
}

void RunMapQuiz(Console& console, const StateData& data, QuizState& quiz, int state_limit) {
  quiz = QuizState{};
  quiz.kind = ShowQuizIntro(console, QuizKind::kMapName);
  // Built after the intro has set quiz.kind, which names the one kind in play; the callbacks below
  // hold the session by reference, so it must outlive RunQuestions.
  QuizSession session{console, data, quiz, state_limit, {RecordKindName(quiz.kind)}};
  if (Practising(console)) {
    // The record pointer is followed unchecked: Practising must hold only when there is a record.
    const Record& record = *console.machine.record;
    MoveCursor(console, 12, 7);
    PrintText(console,
              PracticeOpeningLine(record.Totals(), session.kinds, record.Session(), state_limit));
  }
  WaitForEnter(console);
  RunQuestions(session,
               {[&session] { AskQuestion(session); }, [&session] { return ReadAnswer(session); },
                [&session] { return JudgeAnswer(session); }, [&session] { ShowScore(session); },
                [&console] { WaitForEnterAt(console, 1, kPromptColumn); }});
  console.machine.shown_states.Clear();
  ApplyTextColours(console);
  ClearScreen(console);
}

}  // namespace volandra
