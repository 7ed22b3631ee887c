/*
 * Runs the quizzes whose questions are printed as text and answered by a typed line. RunQuiz
 * resets the quiz state, shows the intro and lists the kinds in play; RunQuestionLoop then waits
 * for Enter and gives RunQuestions the callbacks for asking, reading, judging, scoring and
 * waiting. They share the QuizSession: AskQuestion sets the variant, the state and the expected
 * answer that the reading, the hints and the judging depend on. The shown states are cleared for
 * each question and set again after a right answer or in a review.
 */
#include "quiz/quiz_engine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/string_helpers.h"
#include "quiz/answer_checking.h"
#include "quiz/line_screening.h"
#include "quiz/practice_lines.h"
#include "quiz/question_modes.h"
#include "quiz/quiz_kinds.h"
#include "quiz/quiz_record.h"
#include "quiz/quiz_steps.h"
#include "quiz/score_text.h"
#include "states/state_summary.h"

namespace volandra {
namespace {

constexpr int kEntryRow = 9;
constexpr int kEntryColumn = 25;
constexpr ScreenPosition kEntry{kEntryRow, kEntryColumn};
constexpr char kDownArrow = 25;

std::string StatusLine(const QuizState& quiz) {
  const std::string number = NumberInTwoColumns(quiz.question_number);
  return "Question " + number +
         "                  |                          Score: " + ScoreText(quiz.score);
}

// Shows the length of each word without its letters: "New York" becomes three arrows, a blank and
// four arrows. ReadAnswer prints it from column 25 of row 8, right above the entry field, so each
// arrow points at the place of one letter.
std::string AnswerTemplate(const std::string& expected) {
  std::string marks = expected;
  std::replace_if(
      marks.begin(), marks.end(), [](char c) { return c != ' '; }, kDownArrow);
  return marks;
}

// Tells the host what the judged answer has put on the screen: the state, or for a region
// question the region's states.
void ShowAnsweredStates(QuizSession& session) {
  const QuizState& quiz = session.quiz;
  ShownStates& shown = session.console.machine.shown_states;
  if (quiz.kind != QuizKind::kRegion) {
    shown.ShowOne(quiz.current_state);
    return;
  }
  const auto& table = session.data.state_table;
  const std::string& region = table[quiz.current_state].region_number;
  std::vector<int> states;
  // State numbers start at 1; entry 0 of the table is passed over.
  for (int state = 1; state < static_cast<int>(table.size()); ++state) {
    if (table[state].region_number == region) states.push_back(state);
  }
  shown.Show(states);
}

// Draws the next question and its screen, up to the answer template.
void AskQuestion(QuizSession& session) {
  Console& console = session.console;
  QuizState& quiz = session.quiz;
  // The map beside the screen must not answer the question.
  console.machine.shown_states.Clear();
  ClearWindow(console, 3, 1, 23, 80, 0, WindowAttribute(console));
  ++quiz.question_number;
  quiz.current_state = DrawQuestionState(console, quiz, session.state_limit, session.practice);
  session.hint_shown = false;
  quiz.variant = console.random.Draw(4);
  MoveCursor(console, 1, 2);
  PrintText(console, StatusLine(quiz));
  MoveCursor(console, 2, 1);
  PrintText(console, std::string(78, '\xC4'));
  ClearPromptLines(console, 223);
  MoveCursor(console, 24, 5);
  PrintText(console, "(</> = Rtn to Menu)   (@ = Score/Review)   (? = Hint)  +  <RETURN> ");
  MoveCursor(console, 4, 5);
  quiz.expected_answer =
      BuildQuestion(console, session.data, quiz.kind, quiz.current_state, quiz.variant);
  MoveCursor(console, 9, 1);
  // The text before the label takes 13 columns and the entry field starts at column 25, so a label
  // of more than 11 characters would be overwritten by the field.
  PrintText(console, "Type in your " + session.data.answer_labels[console.random.Draw(3)]);
  EndLine(console);
}

// Reads lines until one is an answer that may be judged, or one that ends the question.
TypedLine ReadAnswer(QuizSession& session) {
  Console& console = session.console;
  QuizState& quiz = session.quiz;
  const std::string marks = AnswerTemplate(quiz.expected_answer);
  for (;;) {
    // Marks and field are drawn afresh on each pass, and the cursor is set back after the 30
    // blanks, so that a line refused earlier does not show through.
    MoveCursor(console, 8, kEntryColumn);
    PrintText(console, marks);
    MoveCursor(console, kEntryRow, kEntryColumn);
    PrintText(console, std::string(30, ' '));
    MoveCursor(console, kEntryRow, kEntryColumn);
    quiz.typed_answer = ReadWholeLine(console);
    const TypedLine line = ScreenTypedLine(quiz.typed_answer);
    switch (line) {
      case TypedLine::kReadAgain:
        continue;
      case TypedLine::kPunctuation:
        ShowEntryError(console, "No Punctuation, Please", kEntry);
        continue;
      case TypedLine::kHint:
        ShowHint(console, session.data.state_table[quiz.current_state], quiz.kind, quiz.variant,
                 quiz.expected_answer, quiz.hint_level);
        quiz.hint_level = 1;
        session.hint_shown = true;
        continue;
      case TypedLine::kLeave:
      case TypedLine::kScore:
        return line;
      case TypedLine::kAnswer:
        // Leaves the switch only, to go on to the range check; the other cases read again or
        // return.
        break;
    }
    // Reset before the range check, so an answer out of range also starts the hints again at the
    // first level, while hint_shown stays set.
    quiz.hint_level = 0;
    const std::string message = CheckAnswerRange(quiz.kind, quiz.typed_answer);
    // An empty message means the answer may be judged. Otherwise the line is read again, and
    // nothing is counted as wrong.
    if (message.empty()) return line;
    ShowEntryError(console, message, kEntry);
  }
}

void ReviewMissedState(QuizSession& session) {
  Console& console = session.console;
  const QuizState& quiz = session.quiz;
  MoveCursor(console, 12, 1);
  PrintText(console, std::string(79, ' '));
  MoveCursor(console, 12, 10);
  PrintText(console, "\xCD\xCD> The Correct Answer was " + quiz.expected_answer);
  if (quiz.kind == QuizKind::kRegion) {
    const int region = static_cast<int>(NumericValue(quiz.expected_answer));
    MoveCursor(console, 10, 15);
    // The check guards the index into region_names, whose entries are used from 1 to 9.
    if (region >= 1 && region <= 9) PrintText(console, session.data.region_names[region]);
  }
  ShowStateSummary(console, session.data, quiz.current_state);
  ShowAnsweredStates(session);
  ApplyTextColours(console);
  WaitForEnter(console);
}

// Judges the typed answer and gives the feedback; true when it was right.
bool JudgeAnswer(QuizSession& session) {
  Console& console = session.console;
  QuizState& quiz = session.quiz;
  MoveCursor(console, 8, 24);
  PrintText(console, std::string(20, ' '));
  MoveCursor(console, kEntryRow, 24);
  // The blank fills column 24, so the answer stands again from column 25, where it was typed.
  PrintText(console, " " + quiz.typed_answer);
  MoveCursor(console, 12, 15);
  // Only the hint flag is known yet; the branch for a right answer sets `right`, and near_miss is
  // worked out only for a wrong one.
  JudgedAnswer judged{.hint_shown = session.hint_shown};
  if (IsCorrectAnswer(quiz.typed_answer, quiz.expected_answer)) {
    ++quiz.correct_count;
    judged.right = true;
    // Kept before the praise's tune, which a signal may end the run in.
    KeepJudgedAnswer(console, quiz, judged, session.practice);
    ClearWindow(console, 15, 1, 17, 79, 0, WindowAttribute(console));
    ShowPraise(console, session.data);
    ShowAnsweredStates(session);
    ApplyTextColours(console);
    return true;
  }
  judged.near_miss = IsNearMiss(quiz.typed_answer, quiz.expected_answer);
  ShowConsolation(console, session.data);
  if (judged.near_miss && Practising(console)) {
    // Below the review question, which then reads its key where it always does.
    const ScreenPosition question_end = CursorPosition(console);
    MoveCursor(console, 13, 15);
    PrintText(console, kNearMissNote);
    MoveCursor(console, question_end.row, question_end.column);
  }
  KeepWrongAnswer(
      session, judged, [&console] { return IsYes(ReadChoiceKey(console).key); },
      [&session] { ReviewMissedState(session); });
  // The answer stays wrong whether or not the state was reviewed.
  return false;
}

// The score, and on request the summaries of the states answered wrongly.
void ShowQuizScore(QuizSession& session) {
  Console& console = session.console;
  const QuizState& quiz = session.quiz;
  ShownStates& shown = console.machine.shown_states;
  ShowScoreLines(session);
  if (!IsYes(ReadChoiceKey(console).key)) return;
  for (const int state : quiz.error_list) {
    ShowStateSummary(console, session.data, state);
    shown.ShowOne(state);
    WaitForEnter(console);
  }
  shown.Clear();
}

// From the intro on display to the end of the quiz.
void RunQuestionLoop(QuizSession& session) {
  WaitForEnter(session.console);
  RunQuestions(session,
               {[&session] { AskQuestion(session); }, [&session] { return ReadAnswer(session); },
                [&session] { return JudgeAnswer(session); }, [&session] { ShowQuizScore(session); },
                [&session] { WaitForEnter(session.console); }});
}

}  // namespace

void RunQuiz(Console& console, const StateData& data, QuizState& quiz, QuizKind kind,
             int state_limit) {
  quiz = QuizState{};
  quiz.kind = ShowQuizIntro(console, kind);
  // Tested on `kind`, since for Pot Luck quiz.kind already holds the kind drawn by the intro.
  quiz.pot_luck = kind == QuizKind::kPotLuck;
  // Too long for the rest of row 8 or 5, the rule wraps to column 1 of the next row.
  MoveCursor(console, quiz.kind == QuizKind::kRegion ? 8 : 5, 7);
  if (console.colour_on) SetColours(console, 12, 1);
  // From column 7, 74 of the 78 characters fit up to column 80 and 4 go to the next row.
  PrintText(console, std::string(78, '_'));
  EndLine(console);
  ApplyTextColours(console);
  QuizSession session{console, data, quiz, state_limit};
  if (quiz.pot_luck) {
    // DrawQuestionKind draws from the same numbers, 1 to the count, so the practice line covers
    // the kinds that may be asked.
    for (int k = 1; k <= PotLuckKindCount(); ++k) {
      session.kinds.push_back(RecordKindName(static_cast<QuizKind>(k)));
    }
  } else {
    session.kinds.push_back(RecordKindName(quiz.kind));
  }
  // This comes after the list of kinds is filled, as the practice line is counted over it. The
  // record is followed unchecked, so Practising must hold only when there is one.
  if (Practising(console)) {
    const Record& record = *console.machine.record;
    MoveCursor(console, 12, 7);
    PrintText(console,
              PracticeOpeningLine(record.Totals(), session.kinds, record.Session(), state_limit));
  }
  RunQuestionLoop(session);
}

}  // namespace volandra
