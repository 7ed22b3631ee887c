#include "quiz/answer_checking.h"

#include "console/console.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"

namespace volandra {
namespace {

// CP437 small letters with their capitals: a umlaut, o umlaut, u umlaut, e acute, n tilde,
// a ring, c cedilla.
constexpr unsigned char kAccentedPairs[][2] = {
    {132, 142}, {148, 153}, {129, 154}, {130, 144}, {164, 165}, {134, 143}, {135, 128},
};

std::string AnswerCapitals(std::string_view text) {
  std::string result = UpperCaseAscii(text);
  for (char& c : result) {
    for (const auto& pair : kAccentedPairs) {
      if (static_cast<unsigned char>(c) == pair[0]) c = static_cast<char>(pair[1]);
    }
  }
  return result;
}

bool IsPunctuation(char c) {
  return c == '.' || c == ',';
}

// Whether the typed text is the expected one with each full stop or comma left out or typed as
// one blank.
bool MatchesWithoutPunctuation(std::string_view typed, std::string_view expected) {
  while (!expected.empty()) {
    if (IsPunctuation(expected[0])) {
      expected.remove_prefix(1);
      if (!typed.empty() && typed[0] == ' ' &&
          MatchesWithoutPunctuation(typed.substr(1), expected)) {
        return true;
      }
      continue;
    }
    if (typed.empty() || typed[0] != expected[0]) return false;
    typed.remove_prefix(1);
    expected.remove_prefix(1);
  }
  return typed.empty();
}

}  // namespace

std::string CheckAnswerRange(int kind, std::string_view typed) {
  switch (kind) {
    case 3:
      if (std::string_view("123456789").find(typed) == std::string_view::npos) {
        return "NUMBER RANGE ERROR";
      }
      return "";
    case 4:
      return NumericValue(typed) > 60 ? "RANK NOT EVEN CLOSE" : "";
    case 5: {
      const double value = NumericValue(typed);
      return value >= 60 && value <= 1600 ? "DATE OR RANK NOT EVEN CLOSE" : "";
    }
    default:
      return "";
  }
}

bool IsCorrectAnswer(std::string_view typed, std::string_view expected) {
  const std::string typed_capitals = AnswerCapitals(typed);
  const std::string expected_capitals = AnswerCapitals(expected);
  if (typed_capitals == expected_capitals) return true;
  // Punctuation cannot be typed, so an answer that holds some must be reachable without it.
  return expected_capitals.find_first_of(".,") != std::string::npos &&
         MatchesWithoutPunctuation(typed_capitals, expected_capitals);
}

void ShowHint(Program& program, int kind, int variant, int state, std::string_view expected,
              int hint_level) {
  const StateRecord& record = program.data.StateTable[state];
  std::string hint;
  switch (kind) {
    case 2:
      hint = hint_level == 0 ? "The first letter is: " + std::string(expected.substr(0, 1))
                             : "The first two letters are: " + std::string(expected.substr(0, 2));
      break;
    case 4:
      // The population is stored in thousands.
      hint = variant <= 2
                 ? "The estimated 1986 population is " + ParenText(record.PopulationEntry) + ",000."
                 : "The area is " + ParenText(record.AreaEntry) + " square miles.";
      break;
    default:
      hint = "Misc: " + (hint_level == 0 ? record.HistoryA : record.HistoryB);
  }
  MoveCursor(program, 16, 2);
  PrintText(program, hint);
  EndLine(program);
  DrawFrame(program, 1, 79, 15, 17, 249);
  MoveCursor(program, 15, 5);
  PrintText(program, " Hint ");
}

void ShowPraise(Program& program) {
  SetColours(program, program.shell.ColourOn ? 31 : 18, 0);
  PrintText(program, "  **  " + program.data.PraiseWords[program.random.Draw(10)] + " ** ");
  EndLine(program);
  if (program.shell.MusicOn) {
    PlayMusic(program, "MB T100" + program.data.TuneTable[program.random.Draw(10)]);
  }
}

void ShowConsolation(Program& program) {
  Beep(program);
  ApplyTextColours(program);
  PrintText(program, " ## " + program.data.ConsolationWords[program.random.Draw(10)] +
                         "  - Review Question (Y/N) <N>?");
  EndLine(program);
}

}  // namespace volandra
