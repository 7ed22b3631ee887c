/*
 * Builds the text of one state's sample test from the loaded state data. SampleTestText turns a
 * place in the name-ordered list into a state number, has a SampleMaker write the questions, and
 * prints each with its right answer first and its distractors after. Inside SampleMaker each Add
 * method orders candidate answers by how plausible they are, and Distinct keeps the first few that
 * clash neither with the right answer nor with each other. One generator, seeded with the state
 * number, serves all the shuffles, so adding or moving a call that draws from it changes the
 * questions made after it.
 */
#include "tools/sample_tests.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "console/string_helpers.h"
#include "machine/ascii.h"

namespace volandra {
namespace {

constexpr int kStates = 50;
// An upper limit: Distinct returns fewer when its candidates run out.
constexpr int kDistractors = 3;

struct Question {
  std::string text;
  std::string right;
  std::vector<std::string> distractors;
};

// Changes A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string LastWord(std::string_view text) {
  const std::string trimmed = TrimBlanks(text);
  // With no blank in the text find_last_of gives npos, and npos + 1 wraps to 0, so a single word
  // is returned whole.
  return Lower(trimmed.substr(trimmed.find_last_of(' ') + 1));
}

// Cuts at any one of the separator characters, trims each part and drops the empty ones. Callers
// that index the result rely on the parts being filled in, since an empty part would shift those
// after it.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The test is <= because a separator at the very end leaves start equal to the size, which
  // substr still accepts. After the last part start is size + 1 and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) end = text.size();
    const std::string part = TrimBlanks(text.substr(start, end - start));
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

std::string Ordinal(int n) {
  const int last = n % 10;
  // 11, 12 and 13 are tested before the last digit, or 11 would become "11st"; 21 still gives
  // "21st".
  const char* suffix = (n % 100 >= 11 && n % 100 <= 13) ? "th"
                       : last == 1                      ? "st"
                       : last == 2                      ? "nd"
                       : last == 3                      ? "rd"
                                                        : "th";
  return NumberText(n) + suffix;
}

// The figure of a "rank (figure)" entry with its thousands separated by commas.
std::string Figure(const std::string& entry) {
  std::string digits;
  for (const char c : ParenText(entry)) {
    if (IsAsciiDigit(c)) digits += c;
  }
  std::string figure;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for 1234567 that is at i = 1
    // (six left) and i = 4 (three left), giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) figure += ',';
    figure += digits[i];
  }
  return figure;
}

// Reads the rank from the first two characters of the entry, so it must stand at the very start.
int Rank(const std::string& entry) {
  return static_cast<int>(NumericValue(entry.substr(0, 2)));
}

// The figure as a number for comparing, with commas and other non-digits skipped. An entry without
// digits in its parentheses makes std::stol throw.
long FigureValue(const std::string& entry) {
  std::string digits;
  for (const char c : ParenText(entry)) {
    if (IsAsciiDigit(c)) digits += c;
  }
  return std::stol(digits);
}

// The blank first entry lets a month number from 1 to 12 be used directly as the index.
const char* const kMonths[] = {"",        "January",  "February", "March",  "April",
                               "May",     "June",     "July",     "August", "September",
                               "October", "November", "December"};

std::string DateText(int month, int day, int year) {
  return std::string(kMonths[month]) + " " + NumberText(day) + ", " + NumberText(year);
}

// Names in plain character order stand in the order of the state list.
std::vector<int> StatesByName(const StateData& data) {
  // State numbers start at 1 but the vector at 0, so the state at list number n is element n - 1.
  std::vector<int> states;
  for (int s = 1; s <= kStates; ++s) states.push_back(s);
  std::sort(states.begin(), states.end(),
            [&](int a, int b) { return data.state_table[a].name < data.state_table[b].name; });
  return states;
}

// Makes the twenty questions of one state. Distractors are drawn from the other states by a
// fixed generator, so the files change only when the facts do.
class SampleMaker {
 public:
  // Keeps references to the data and to the state's record, so the data must outlive the maker.
  // Seeding with the state number gives each state its own repeatable sequence.
  SampleMaker(const StateData& data, int state)
      : data_(data),
        state_(state),
        record_(data.state_table[state]),
        random_(state),
        by_name_(StatesByName(data)) {}

  // The calls below add 20 questions in all, which must agree with kSampleQuestions, as that
  // constant is what the file's first line states.
  std::vector<Question> Questions() {
    std::vector<Question> questions;
    const std::string& name = record_.name;
    const int region = Region(state_);
    Add(questions, "What is the capital of " + name + "?", record_.capital,
        Pick(Neighbours(), [&](int s) { return Record(s).capital; }));
    Add(questions, record_.capital + " is the capital of which state?", name,
        Pick(Neighbours(), [&](int s) { return Record(s).name; }));
    std::vector<std::string> regions;
    // Nearer region numbers come first, and those outside 1 to 9 are dropped: region 1 offers 2,
    // 3, 4 and 5, region 5 offers 6, 4, 7 and so on. At least four candidates remain for any
    // region in range.
    for (const int offset : {1, -1, 2, -2, 3, -3, 4, -4}) {
      const int other = region + offset;
      if (other >= 1 && other <= 9) regions.push_back(data_.region_names[other]);
    }
    Add(questions, "In which region of the country is " + name + "?", data_.region_names[region],
        regions);
    AddAdmission(questions);
    AddRankAndFigure(questions, record_.population_entry,
                     "Where did " + name + " rank among the states in population in 1986?",
                     "How many people lived in " + name + " in 1986, in thousands?",
                     [](const StateRecord& r) { return r.population_entry; });
    AddRankAndFigure(questions, record_.area_entry,
                     "Where does " + name + " rank among the states in area?",
                     "What is the area of " + name + " in square miles, land and water?",
                     [](const StateRecord& r) { return r.area_entry; });
    AddNicknames(questions);
    AddSymbols(questions);
    AddPostalCode(questions);
    AddHistory(questions, &StateRecord::history_a, "early");
    AddHistory(questions, &StateRecord::history_b, "later");
    return questions;
  }

 private:
  const StateRecord& Record(int state) const { return data_.state_table[state]; }
  int Region(int state) const {
    return static_cast<int>(NumericValue(Record(state).region_number));
  }

  // The other states, those of the same region first, each group nearest in admission first.
  std::vector<int> Neighbours() const {
    std::vector<int> states;
    for (int s = 1; s <= kStates; ++s) {
      if (s != state_) states.push_back(s);
    }
    // State numbers follow the order of admission, so their difference measures nearness. On a tie
    // the stable sort keeps the lower number first: for state 10, state 9 comes before 11 if both
    // are in the same group.
    std::stable_sort(states.begin(), states.end(), [&](int a, int b) {
      const bool same_a = Region(a) == Region(state_);
      const bool same_b = Region(b) == Region(state_);
      if (same_a != same_b) return same_a;
      return std::abs(a - state_) < std::abs(b - state_);
    });
    return states;
  }

  // The other states in a shuffled order.
  std::vector<int> Shuffled(bool other_regions_only) {
    std::vector<int> states;
    for (int s = 1; s <= kStates; ++s) {
      if (s != state_ && !(other_regions_only && Region(s) == Region(state_))) states.push_back(s);
    }
    // A Fisher-Yates shuffle written out by hand. std::mt19937 gives the same numbers on every
    // standard library, while std::shuffle and the standard distributions may differ between them
    // and so change the files.
    for (std::size_t i = states.size(); i > 1; --i) std::swap(states[i - 1], states[random_() % i]);
    return states;
  }

  // The first distractors of the candidates that differ from the right answer and each other;
  // `alike` tells two texts that would name the same thing.
  template <typename Alike>
  static std::vector<std::string> Distinct(const std::string& right,
                                           const std::vector<std::string>& candidates,
                                           Alike alike) {
    // Candidates are taken in the order given, so callers put the most plausible first.
    std::vector<std::string> chosen;
    for (const std::string& candidate : candidates) {
      if (chosen.size() == kDistractors) break;
      if (candidate.empty() || alike(candidate, right)) continue;
      if (std::none_of(chosen.begin(), chosen.end(),
                       [&](const std::string& c) { return alike(c, candidate); })) {
        chosen.push_back(candidate);
      }
    }
    return chosen;
  }
  static bool SameText(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

  // Makes no choice itself: it turns the states into texts in the same order and leaves the
  // choosing to Distinct.
  template <typename Text>
  std::vector<std::string> Pick(const std::vector<int>& states, Text text) const {
    std::vector<std::string> candidates;
    for (const int s : states) candidates.push_back(text(s));
    return candidates;
  }

  void Add(std::vector<Question>& questions, std::string text, const std::string& right,
           const std::vector<std::string>& candidates) {
    questions.push_back({std::move(text), right, Distinct(right, candidates, SameText)});
  }

  // Nearby values from offsets in a shuffled order, kept inside [lowest, highest].
  std::vector<int> Nearby(int value, int spread, int lowest, int highest) {
    std::vector<int> offsets;
    // Offsets start at 1, so the value itself is not among the results. At the edge of the range
    // one side is lost: Nearby(1, 4, 1, 50) yields 2, 3, 4 and 5 in some order.
    for (int d = 1; d <= spread; ++d) offsets.insert(offsets.end(), {d, -d});
    for (std::size_t i = offsets.size(); i > 1; --i) {
      std::swap(offsets[i - 1], offsets[random_() % i]);
    }
    std::vector<int> values;
    for (const int d : offsets) {
      if (value + d >= lowest && value + d <= highest) values.push_back(value + d);
    }
    return values;
  }

  void AddAdmission(std::vector<Question>& questions) {
    const std::string& name = record_.name;
    // The date must have three filled parts in the order month, day, year, as they are indexed
    // without a check.
    const std::vector<std::string> date = Split(record_.admission_date, "/");
    const int month = static_cast<int>(NumericValue(date[0]));
    const int day = static_cast<int>(NumericValue(date[1]));
    const int year = static_cast<int>(NumericValue(date[2]));
    std::vector<std::string> years;
    for (const int y : Nearby(year, 6, 1, 9999)) years.push_back(NumberText(y));
    Add(questions, "In what year did " + name + " become a state?", NumberText(year), years);
    std::vector<std::string> dates;
    for (const int m : Nearby(month, 5, 1, 12)) {
      // The day is held to 28 so that the date exists in any month, February included. The right
      // answer keeps its real day.
      dates.push_back(DateText(m, std::min(day, 28), year));
    }
    Add(questions, "On what date did " + name + " become a state?", DateText(month, day, year),
        dates);
    std::vector<std::string> ranks;
    for (const int r : Nearby(state_, 4, 1, kStates)) ranks.push_back(Ordinal(r));
    Add(questions, "What is " + name + "'s place in the order of admission?", Ordinal(state_),
        ranks);
    const bool first = state_ == 1;
    // The first state has none before it, so its question asks for the one admitted after it,
    // state 2.
    const int other = first ? 2 : state_ - 1;
    std::vector<std::string> names;
    for (const int s :
         {other - 1, other + 1, other + 2, other - 2, other + 3, other - 3, other + 4}) {
      // Seven offsets are tried so that three names remain even at the ends: state 1 (other = 2)
      // gets 3, 4, 5 and 6, and state 50 (other = 49) gets 48, 47 and 46.
      if (s >= 1 && s <= kStates && s != state_ && s != other) names.push_back(Record(s).name);
    }
    Add(questions,
        std::string("Which state was admitted to the Union just ") +
            (first ? "after " : "before ") + name + "?",
        Record(other).name, names);
  }

  // entry_of must read the same field that entry came from, since the two are compared with each
  // other.
  template <typename Entry>
  void AddRankAndFigure(std::vector<Question>& questions, const std::string& entry,
                        const std::string& rank_question, const std::string& figure_question,
                        Entry entry_of) {
    const int rank = Rank(entry);
    // A few stated ranks disagree with the figures; the rank the figures give is no wrong answer.
    int figure_rank = 1;
    for (int s = 1; s <= kStates; ++s) {
      // One more than the number of states with a strictly larger figure, so equal figures share a
      // rank and the largest has rank 1.
      if (FigureValue(entry_of(Record(s))) > FigureValue(entry)) ++figure_rank;
    }
    std::vector<std::string> ranks;
    for (const int r : Nearby(rank, 5, 1, kStates)) {
      if (r != figure_rank) ranks.push_back(Ordinal(r));
    }
    Add(questions, rank_question, Ordinal(rank), ranks);
    // The figures of the states ranked nearest, which are the most alike.
    std::vector<int> states = Neighbours();
    // The sort is stable, so states equally far in rank, such as 9 and 11 around 10, keep the
    // order of Neighbours: same region first, then nearest in admission.
    std::stable_sort(states.begin(), states.end(), [&](int a, int b) {
      return std::abs(Rank(entry_of(Record(a))) - rank) <
             std::abs(Rank(entry_of(Record(b))) - rank);
    });
    Add(questions, figure_question, Figure(entry),
        Pick(states, [&](int s) { return Figure(entry_of(Record(s))); }));
  }

  // Joins all the nicknames into one answer, so "A, B" becomes "A or B".
  static std::string NicknameText(const std::string& nicknames) {
    std::string text;
    for (const std::string& part : Split(nicknames, ","))
      text += (text.empty() ? "" : " or ") + part;
    return text;
  }

  void AddNicknames(std::vector<Question>& questions) {
    const std::vector<int> others = Shuffled(false);
    Add(questions, "Which nickname belongs to " + record_.name + "?",
        NicknameText(record_.nicknames),
        Pick(others, [&](int s) { return NicknameText(Record(s).nicknames); }));
    std::string nickname = Split(record_.nicknames, ",")[0];
    // One entry may itself hold alternatives joined by " or "; the question quotes just the first.
    // Without " or " find returns npos and the whole nickname stays.
    nickname = nickname.substr(0, nickname.find(" or "));
    Add(questions, "Which state has the nickname \"" + nickname + "\"?", record_.name,
        Pick(Neighbours(), [&](int s) { return Record(s).name; }));
  }

  void AddSymbols(std::vector<Question>& questions) {
    static const char* const kSymbols[] = {"bird", "flower", "tree"};
    // The parts stand in the order of kSymbols, and each state's record must have all three, since
    // they are indexed by k.
    const std::vector<std::string> own = Split(record_.symbols, "/");
    for (std::size_t k = 0; k < 3; ++k) {
      std::vector<std::string> candidates;
      // A new shuffle for each symbol, so the three questions draw on different states.
      for (const int s : Shuffled(false)) candidates.push_back(Split(Record(s).symbols, "/")[k]);
      // Two kinds of the same thing ("Western Meadowlark", "Meadowlark") would both be right.
      questions.push_back(
          {"What is the state " + std::string(kSymbols[k]) + " of " + record_.name + "?", own[k],
           Distinct(own[k], candidates, [](const std::string& a, const std::string& b) {
             return LastWord(a) == LastWord(b);
           })});
    }
  }

  // The states whose codes share a letter in the same place come first.
  void AddPostalCode(std::vector<Question>& questions) {
    // Postal codes are stored by place in the name-ordered list, not by state number, hence the
    // conversions here and in the second question.
    const int list_number = ListNumber(state_);
    const std::string& code = data_.postal_codes[list_number];
    std::vector<int> listed;
    for (int n = 1; n <= kStates; ++n) {
      if (n != list_number) listed.push_back(n);
    }
    const auto shared = [&](int n) {
      const std::string& other = data_.postal_codes[n];
      // A shared first letter weighs 2 and a shared second letter 1: for AL, AK scores 2, FL 1 and
      // TX 0. Ties stay in list order.
      return (other[0] == code[0] ? 2 : 0) + (other[1] == code[1] ? 1 : 0);
    };
    std::stable_sort(listed.begin(), listed.end(),
                     [&](int a, int b) { return shared(a) > shared(b); });
    Add(questions, "What is the postal code of " + record_.name + "?", code,
        Pick(listed, [&](int n) { return data_.postal_codes[n]; }));
    Add(questions, "Which state has the postal code " + code + "?", record_.name,
        Pick(listed, [&](int n) { return Record(StateOfListNumber(n)).name; }));
  }

  std::vector<std::string> HistoryItems(int state, std::string StateRecord::*field) const {
    std::vector<std::string> items;
    for (const std::string& item : Split(Record(state).*field, ",;")) {
      // Split returns no empty parts, so front() has a character to read. An item is dropped just
      // for how it starts; a parenthesis further in is kept.
      if (item.front() != '(' && !item.starts_with("Org.")) items.push_back(item);
    }
    return items;
  }

  // Items found in one state's history only, so that no other choice is also right.
  void AddHistory(std::vector<Question>& questions, std::string StateRecord::*field,
                  const std::string& period) {
    // Counts both history fields of all the states in lower case, so an item in one state's early
    // and another's later history counts as 2 and is not unique.
    std::map<std::string, int> uses;
    for (int s = 1; s <= kStates; ++s) {
      for (const std::string& item : HistoryItems(s, &StateRecord::history_a)) ++uses[Lower(item)];
      for (const std::string& item : HistoryItems(s, &StateRecord::history_b)) ++uses[Lower(item)];
    }
    const auto unique = [&](const std::string& item) { return uses[Lower(item)] == 1; };
    const std::vector<std::string> own = HistoryItems(state_, field);
    const auto right = std::find_if(own.begin(), own.end(), unique);
    std::vector<std::string> candidates;
    // States of the same region are left out here, and the break below takes at most one item from
    // each state.
    for (const int s : Shuffled(true)) {
      for (const std::string& item : HistoryItems(s, field)) {
        if (unique(item)) {
          candidates.push_back(item);
          break;
        }
      }
    }
    // If none of the state's items is unique its first one is used, so the list must not be empty.
    // The distractors are still unique to other states, so none of them fits this one.
    Add(questions, "Which of these belongs to the " + period + " history of " + record_.name + "?",
        right == own.end() ? own.front() : *right, candidates);
  }

  int StateOfListNumber(int list_number) const { return by_name_[list_number - 1]; }
  // The inverse of StateOfListNumber, by linear search; by_name_ holds all the states, so a valid
  // number is found.
  int ListNumber(int state) const {
    return static_cast<int>(std::find(by_name_.begin(), by_name_.end(), state) - by_name_.begin()) +
           1;
  }

  const StateData& data_;
  int state_;
  const StateRecord& record_;
  // Advanced by Shuffled and Nearby, which is why those two are not const.
  std::mt19937 random_;
  std::vector<int> by_name_;
};

}  // namespace

std::string SampleTestText(const StateData& data, int list_number) {
  // list_number must be from 1 to 50; it is not checked.
  const int state = StatesByName(data)[list_number - 1];
  const std::string& name = data.state_table[state].name;
  std::string text = "\"" + name + " - State Facts\"," + NumberText(kSampleQuestions) + ",4\r\n";
  // Questions returns its vector by value with its own strings, so the loop may go on after the
  // temporary SampleMaker is gone.
  for (const Question& question : SampleMaker(data, state).Questions()) {
    // The line ends are written out as CR LF, so the text has to be saved in binary mode, or a
    // system that translates line ends would double the CR.
    text += "\\" + question.text + "\\\r\n" + question.right + "\r\n";
    for (const std::string& distractor : question.distractors) text += distractor + "\r\n";
  }
  return text;
}

}  // namespace volandra
