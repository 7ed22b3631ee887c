// The map quiz on the scripted machine: what it writes over the map, how it judges and keeps its
// answers, its hints and its score.

#include "quiz/map_quiz.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "machine/ascii.h"
#include "quiz/quiz_record.h"
#include "quiz/quiz_run.h"
#include "states/map_raster.h"
#include "states/state_codes.h"
#include "states/state_map.h"

namespace volandra {
namespace {

constexpr int kMapQuiz = 8;

std::string Code(int state) {
  return PostalCodesByState()[static_cast<std::size_t>(state)];
}

std::string Line(const std::string& rest) {
  return std::string(MemoryRecord::kTime) + "\t1\t" + rest + "\n";
}

// Whatever the quiz writes goes on blank cells of the map with the state unnamed, so it covers
// neither a state nor a label; row 25 stays blank and the cursor off it.
void ExpectOnlyBlankCellsWritten(Harness& quiz, int state, const std::string& moment) {
  SCOPED_TRACE(moment + ", state " + std::to_string(state) + "\n" + quiz.ScreenText());
  Harness map;
  LoadQuizData(map.program());
  map.program().console.colour_on = true;
  DrawStateMap(map.console(), map.program().data, state, MapHighlight::kUnnamed);
  int written = 0;
  for (int row = 1; row <= kMapCellRows; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (quiz.At(row, column).code == map.At(row, column).code) continue;
      ++written;
      EXPECT_EQ(map.At(row, column).code, ' ') << "row " << row << ", column " << column;
    }
  }
  EXPECT_GT(written, 0);
  EXPECT_EQ(quiz.Row(25), std::string(80, ' '));
  EXPECT_NE(quiz.program().console.screen.CursorRow(), 25);
}

TEST(MapQuizTest, ItWritesOnlyOnTheMapsBlankCellsAtEveryStep) {
  std::vector<int> asked;
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    QuizRun run{.choice = kMapQuiz, .seed = seed};
    const QuizState quiz = run.Next();
    // The longest names try the widest lines; a few others the rest.
    if (quiz.expected_answer.size() < 12 && asked.size() >= 3) continue;
    asked.push_back(quiz.current_state);
    const int state = quiz.current_state;
    QuizRun hints = run;
    hints.Type("?").Type("?");
    ExpectOnlyBlankCellsWritten(*hints.Play().harness, state, "two hints");
    QuizRun refused = run;
    refused.Type("St.Paul");
    ExpectOnlyBlankCellsWritten(*refused.Play().harness, state, "punctuation refused");
    QuizRun wrong = run;
    wrong.Type(WrongAnswer(kMapQuiz, quiz.expected_answer));
    ExpectOnlyBlankCellsWritten(*wrong.Play().harness, state, "a wrong answer");
    QuizRun right = run;
    right.Type(AnswerableForm(quiz.expected_answer));
    ExpectOnlyBlankCellsWritten(*right.Play().harness, state, "a right answer");
    QuizRun typing = run;
    for (int i = 0; i < 40; ++i) typing.Key("w");
    ExpectOnlyBlankCellsWritten(*typing.Play().harness, state, "a long line being typed");
  }
  EXPECT_GE(asked.size(), 5u);
  // Practising, a near miss is told over the Gulf of Mexico.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    QuizRun slip{.choice = kMapQuiz, .seed = seed, .record = RecordTotals{}, .practice = true};
    const QuizState quiz = slip.Next();
    slip.Type(quiz.expected_answer + " ");
    const QuizRun::Played played = slip.Play();
    EXPECT_NE(played.harness->RowText(24).find("close: check the spelling"), std::string::npos)
        << played.harness->ScreenText();
    ExpectOnlyBlankCellsWritten(*played.harness, quiz.current_state, "a near miss, practising");
  }
}

TEST(MapQuizTest, NamesAreJudgedAsTheStateNameQuizJudgesThem) {
  const struct {
    std::string (*typed)(const std::string& name);
    std::string result;  // the record line's result and notes
  } cases[] = {
      {[](const std::string& name) { return name; }, "right"},
      {[](const std::string& name) { return UpperCaseAscii(name); }, "right"},
      {[](const std::string& name) {
         std::string lower = name;
         for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         return lower;
       },
       "right"},
      // Slips are wrong, as in the State Name quiz, and kept as near misses.
      {[](const std::string& name) { return name + " "; }, "wrong\tnear-miss"},
      {[](const std::string& name) { return name.substr(1); }, "wrong\tnear-miss"},
      {[](const std::string&) { return std::string("Nowhere"); }, "wrong"},
  };
  for (const auto& c : cases) {
    QuizRun run{.choice = kMapQuiz, .record = RecordTotals{}};
    const QuizState quiz = run.Next();
    const std::string typed = c.typed(quiz.expected_answer);
    run.Type(typed);
    if (c.result != "right") run.Key("n");
    const QuizRun::Played played = run.Play();
    EXPECT_EQ(played.record->Lines(),
              std::vector<std::string>{Line("map\t" + Code(quiz.current_state) + "\t" + c.result)})
        << typed;
    EXPECT_EQ(played.harness->program().quiz.correct_count, c.result == "right" ? 1 : 0) << typed;
  }
}

TEST(MapQuizTest, TheEntryKeepsWhatItsFieldHolds) {
  QuizRun run{.choice = kMapQuiz};
  run.Next();
  run.Type(std::string(30, 'w'));
  EXPECT_EQ(run.Play().harness->program().quiz.typed_answer, std::string(26, 'w'));
}

// The page's own map quiz hands its typed names over; they are kept as this quiz keeps its own.
TEST(MapQuizTest, ANameTypedElsewhereIsJudgedForTheRecordAsHere) {
  Harness h;
  LoadQuizData(h.program());
  const StateData& data = h.program().data;
  int ohio = 1;
  while (data.state_table[ohio].name != "Ohio") ++ohio;
  const struct {
    std::string typed;
    bool hint_shown;
    std::string line;  // "" when the quiz would not judge the line
  } cases[] = {
      {"OHIO", false, "map	OH	right"},
      {"ohio", true, "map	OH	right	hint"},
      {"Ohio ", false, "map	OH	wrong	near-miss"},
      {"Oiho", true, "map	OH	wrong	hint	near-miss"},
      {"Utah", false, "map	OH	wrong"},
      {"Oh.io", false, ""},
      {"?", false, ""},
      {"", false, ""},
      {" Ohio", false, ""},
  };
  for (const auto& c : cases) {
    const std::optional<RecordedAnswer> answer =
        JudgedMapName(data, ohio, c.typed, c.hint_shown);
    ASSERT_EQ(answer.has_value(), !c.line.empty()) << c.typed;
    if (!answer) continue;
    RecordedAnswer timed = *answer;
    timed.time = MemoryRecord::kTime;
    EXPECT_EQ(AnswerLine(timed), Line(c.line)) << c.typed;
  }
  EXPECT_FALSE(JudgedMapName(data, 0, "Ohio", false).has_value());
  EXPECT_FALSE(JudgedMapName(data, 51, "Ohio", false).has_value());
}

// The text at the row and column, and a blank after it.
bool ShowsAt(const Harness& h, int row, int column, const std::string& text) {
  return h.Row(row).substr(static_cast<std::size_t>(column - 1), text.size() + 1) == text + " ";
}

TEST(MapQuizTest, HintsTheRecordAndTheScore) {
  QuizRun run{.choice = kMapQuiz, .record = RecordTotals{}};
  const QuizState first = run.Next();
  const StateRecord record = run.Play().harness->program().data.state_table[first.current_state];
  run.Type("?");
  EXPECT_TRUE(ShowsAt(*run.Play().harness, 3, 48, "Its Capital: " + record.capital));
  run.Type("?");
  EXPECT_TRUE(
      ShowsAt(*run.Play().harness, 3, 48, "It begins: " + first.expected_answer.substr(0, 2)));
  run.Type(WrongAnswer(kMapQuiz, first.expected_answer));
  const QuizRun::Played judged_run = run.Play();
  const Harness& judged = *judged_run.harness;
  EXPECT_TRUE(ShowsAt(judged, 4, 53, "\xCD\xCD> " + first.expected_answer));
  EXPECT_NE(judged.RowText(1).find("Review Question (Y/N) <N>?"), std::string::npos);
  // Y: the state's summary, then the next question.
  run.Key("y").Key(keys::kEnter);
  const QuizState second = run.Next();
  EXPECT_EQ(second.question_number, 2);
  run.AnswerRight();
  EXPECT_NE(run.Play().harness->RowText(1).find("Question  3  Score: 0.50"), std::string::npos);
  run.Type("@");
  const QuizRun::Played scored = run.Play();
  EXPECT_EQ(scored.harness->RowText(11), std::string(16, ' ') + "You got  1  Correct out of  2 .");
  EXPECT_EQ(
      scored.record->Lines(),
      (std::vector<std::string>{Line("map\t" + Code(first.current_state) + "\twrong\thint\treview"),
                                Line("map\t" + Code(second.current_state) + "\tright")}));
  // The review of the errors: the state missed, on the map and named.
  run.Key("y");
  const QuizRun::Played review_run = run.Play();
  const Harness& review = *review_run.harness;
  EXPECT_NE(review.Row(1).find(" " + first.expected_answer + " "), std::string::npos)
      << review.ScreenText();
}

TEST(MapQuizTest, PracticeAsksTheMapsMissedStateFirst) {
  RecordTotals totals;
  RecordedAnswer missed;
  missed.time = "2026-12-20T10:00:00Z";
  missed.kind = "map";
  missed.state = "WY";
  totals.Add(missed);
  // A miss of another kind is no map card.
  missed.kind = "name";
  missed.state = "OH";
  totals.Add(missed);
  totals.Add(missed);
  QuizRun run{.choice = kMapQuiz, .record = totals, .practice = true};
  EXPECT_EQ(Code(run.Next().current_state), "WY");
}

}  // namespace
}  // namespace volandra
