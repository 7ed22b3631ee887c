#include "quiz/answer_checking.h"

#include <algorithm>
#include <utility>

#include "console/console.h"
#include "console/sound_operations.h"
#include "console/string_helpers.h"
#include "machine/ascii.h"
#include "quiz/kind_builders.h"
#include "quiz/quiz_kinds.h"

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
    // No capital in the table is also one of its small letters, so a letter changed by one pair is
    // not changed again by a later one.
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
      // Tries the mark as a blank first, then as left out. For "ST. PAUL" typed as "ST PAUL",
      // taking the blank for the full stop leaves "PAUL" against " PAUL", which fails; the loop
      // then goes on with the blank still there and matches.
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

// Names of the facts that were mended, with the spelling they were handed down in, which a
// player who learned from that table may type.
constexpr std::string_view kHandedDownSpellings[][2] = {
    {"BISMARCK", "BISMARK"},
    {"PALO VERDE", "POLOVERDE"},
};

bool MatchesExpected(const std::string& typed_capitals, const std::string& expected_capitals) {
  if (typed_capitals == expected_capitals) return true;
  // Punctuation cannot be typed, so an answer that holds some must be reachable without it.
  return expected_capitals.find_first_of(".,") != std::string::npos &&
         MatchesWithoutPunctuation(typed_capitals, expected_capitals);
}

// The letters and digits of a text in capitals, every run of anything else (blanks, punctuation)
// as one blank, none at either end.
std::string SlipFreeForm(std::string_view text) {
  std::string form;
  bool parted = false;
  for (const char c : AnswerCapitals(text)) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || static_cast<unsigned char>(c) >= 128) {
      if (parted && !form.empty()) form += ' ';
      parted = false;
      form += c;
    } else {
      parted = true;
    }
  }
  return form;
}

// One letter wrong, missing, extra, or swapped with its neighbour.
bool OneLetterApart(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  std::size_t i = 0;
  while (i < b.size() && a[i] == b[i]) ++i;
  if (a.size() > b.size()) return a.substr(i + 1) == b.substr(i);
  if (i == a.size()) return false;
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}

}  // namespace

std::string RegionRange(std::string_view typed) {
  return std::string_view("123456789").find(typed) == std::string_view::npos ? "NUMBER RANGE ERROR"
                                                                             : "";
}

std::string RankRange(std::string_view typed) {
  return NumericValue(typed) > 60 ? "RANK NOT EVEN CLOSE" : "";
}

std::string StatehoodRange(std::string_view typed) {
  const double value = NumericValue(typed);
  return value >= 60 && value <= 1600 ? "DATE OR RANK NOT EVEN CLOSE" : "";
}

std::string CheckAnswerRange(QuizKind kind, std::string_view typed) {
  const RangeRule range = KindRow(kind).range;
  return range == nullptr ? "" : range(typed);
}

bool IsCorrectAnswer(std::string_view typed, std::string_view expected) {
  const std::string typed_capitals = AnswerCapitals(typed);
  const std::string expected_capitals = AnswerCapitals(expected);
  if (MatchesExpected(typed_capitals, expected_capitals)) return true;
  // The spellings are searched for in the capitals, so the table must hold capitals too. Only the
  // name found is replaced: "Bismarck" becomes "BISMARK", and the rest of the answer must still
  // match.
  for (const auto& [mended, handed_down] : kHandedDownSpellings) {
    const std::size_t at = expected_capitals.find(mended);
    if (at == std::string::npos) continue;
    std::string old_spelling = expected_capitals;
    old_spelling.replace(at, mended.size(), handed_down);
    if (MatchesExpected(typed_capitals, old_spelling)) return true;
  }
  return false;
}

bool IsNearMiss(std::string_view typed, std::string_view expected) {
  if (IsCorrectAnswer(typed, expected)) return false;
  const std::string typed_form = SlipFreeForm(typed);
  const std::string expected_form = SlipFreeForm(expected);
  if (typed_form == expected_form) return !typed_form.empty();
  // A digit off is another number, not a slip; a short word one letter off is another word.
  constexpr std::size_t kShortestSlipped = 4;
  const bool has_digit = std::any_of(expected_form.begin(), expected_form.end(), IsAsciiDigit);
  return !has_digit && expected_form.size() >= kShortestSlipped &&
         OneLetterApart(typed_form, expected_form);
}

std::string FirstLettersHint(const StateRecord& /*record*/, int /*variant*/,
                             std::string_view expected, int hint_level) {
  return hint_level == 0 ? "The first letter is: " + std::string(expected.substr(0, 1))
                         : "The first two letters are: " + std::string(expected.substr(0, 2));
}

std::string PopulationOrAreaHint(const StateRecord& record, int variant,
                                 std::string_view /*expected*/, int /*hint_level*/) {
  // The population is stored in thousands.
  return variant <= 2
             ? "The estimated 1986 population is " + ParenText(record.population_entry) + ",000."
             : "The area is " + ParenText(record.area_entry) + " square miles.";
}

std::string CapitalThenLettersHint(const StateRecord& record, int /*variant*/,
                                   std::string_view expected, int hint_level) {
  return hint_level == 0 ? "Its Capital: " + record.capital
                         : "It begins: " + std::string(expected.substr(0, 2));
}

std::string HistoryHint(const StateRecord& record, int /*variant*/, std::string_view /*expected*/,
                        int hint_level) {
  return "Misc: " + (hint_level == 0 ? record.history_a : record.history_b);
}

void ShowHint(Console& console, const StateRecord& record, QuizKind kind, int variant,
              std::string_view expected, int hint_level) {
  const std::string hint = KindRow(kind).hint(record, variant, expected, hint_level);
  MoveCursor(console, 16, 2);
  PrintText(console, hint);
  EndLine(console);
  DrawFrame(console, 1, 79, 15, 17, 249);
  MoveCursor(console, 15, 5);
  PrintText(console, " Hint ");
}

void ShowPraise(Console& console, const StateData& data) {
  SetColours(console, console.colour_on ? 31 : 18, 0);
  // Draw(10) gives 1 to 10, so the words are used from index 1 and the table must reach index 10.
  PrintText(console, "  **  " + data.praise_words[console.random.Draw(10)] + " ** ");
  EndLine(console);
  // A tune is drawn only with music on, so this setting also changes which random numbers come
  // next.
  if (console.music_on) {
    PlayMusic(console, "MB T100" + data.tune_table[console.random.Draw(10)]);
  }
}

void ShowConsolation(Console& console, const StateData& data) {
  Beep(console);
  ApplyTextColours(console);
  PrintText(console, " ## " + data.consolation_words[console.random.Draw(10)] +
                         "  - Review Question (Y/N) <N>?");
  EndLine(console);
}

}  // namespace volandra
