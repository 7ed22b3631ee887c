/*
 * Writes the intro screens and the wordings of the questions, and returns the answer a question
 * expects. The builders share one shape: a switch on the variant prints the text, with 4 falling
 * to the default, and the value returned comes from the state's record or, for a statehood rank,
 * is the state's number. BuildQuestion finds the builder in the table of kinds. The state is used
 * as an index unchecked, so it must be a valid entry of the state table.
 */
#include "quiz/question_modes.h"

#include <string_view>

#include "console/console.h"
#include "console/string_helpers.h"
#include "quiz/kind_builders.h"
#include "quiz/quiz_kinds.h"
#include "states/region_chart.h"

namespace volandra {
namespace {

void PrintLine(Console& console, std::string_view text) {
  PrintText(console, text);
  EndLine(console);
}

std::string FirstTwo(const std::string& text) {
  return text.substr(0, 2);
}

}  // namespace

std::string StateNameQuestion(Console& console, const StateData& data, int state, int variant) {
  const StateRecord& record = data.state_table[state];
  switch (variant) {
    case 1:
      // State numbers follow the order of statehood, so the number itself serves as the rank.
      PrintLine(console,
                "The State Ranked " + NumberWithSign(state) + " " + " in Statehood is ...");
      break;
    case 2:
      PrintLine(console, record.capital + " is the Capital of which State?");
      break;
    case 3:
      // The ranks are shown as stored, a one-digit rank with its blank.
      PrintLine(console, "What State has a rank of " + FirstTwo(record.area_entry) + " in area & " +
                             FirstTwo(record.population_entry) + " in population");
      PrintLine(console, "and State symbols of " + record.symbols + ".");
      break;
    default:
      PrintLine(console, "What State has " + record.capital + " for a Capital?");
  }
  return record.name;
}

std::string CapitalQuestion(Console& console, const StateData& data, int state, int variant) {
  const StateRecord& record = data.state_table[state];
  switch (variant) {
    case 1:
      PrintLine(console, "What is the State Capital of " + record.name);
      break;
    case 2:
      // The nicknames are printed as stored, so a state with two shows both, joined by " or ".
      PrintLine(console, "What is the Capital of the " + record.nicknames + " State?");
      break;
    case 3:
      PrintLine(console, "Name the Capital of " + record.name + ".");
      break;
    default:
      PrintLine(console, "The Capital of " + record.name + " is ...?");
  }
  return record.capital;
}

std::string RegionQuestion(Console& console, const StateData& data, int state, int variant) {
  const StateRecord& record = data.state_table[state];
  MoveCursor(console, 3, 1);
  ShowRegionChart(console);
  MoveCursor(console, 5, 1);
  PrintLine(console, std::string(55, '_'));
  MoveCursor(console, 6, 56);
  PrintLine(console, std::string(15, '_'));
  MoveCursor(console, 7, 1);
  switch (variant) {
    case 1:
      PrintLine(console, record.name + " is located in which region?");
      break;
    case 2:
      PrintLine(console, "In which region is " + record.name + " located?");
      break;
    case 3:
      PrintLine(console, "The Geographic Region of " + record.name + " is ...?");
      break;
    default:
      PrintLine(console, "Name the Geographic Region for " + record.name + ".");
  }
  // The answer is the region's number as text, not its name; the quiz turns it back into a number
  // for the review.
  return record.region_number;
}

// Variants 1 and 2 ask for the population, 3 and 4 for the area. The test on the variant at the
// end repeats this split and must change with the cases, or the answer would belong to the other
// rank. An entry beginning " 7" gives "7".
std::string RankQuestion(Console& console, const StateData& data, int state, int variant) {
  const StateRecord& record = data.state_table[state];
  switch (variant) {
    case 1:
      PrintLine(console, "What is the population rank of " + record.name + "?");
      break;
    case 2:
      PrintLine(console, "The Population Rank of " + record.name + " is ...?");
      break;
    case 3:
      PrintLine(console, "The Area Rank of " + record.name + " is ...?");
      break;
    default:
      PrintLine(console, "What is the Area Rank of " + record.name + "?");
  }
  // A one-digit rank is stored with a blank beside it; the blank is no part of the answer.
  return TrimBlanks(FirstTwo(variant <= 2 ? record.population_entry : record.area_entry));
}

std::string StatehoodQuestion(Console& console, const StateData& data, int state, int variant) {
  const StateRecord& record = data.state_table[state];
  switch (variant) {
    case 1:
      PrintLine(console, "What is the Statehood rank of " + record.name + "?");
      break;
    case 2:
      PrintLine(console, "The State ranked ... in Statehood sequence is " + record.name + ".");
      break;
    case 3:
      PrintLine(console, record.name + " gained Statehood in ...?");
      break;
    default:
      PrintLine(console, "When did " + record.name + " enter the Union?");
  }
  if (variant <= 2) return NumberText(state);
  const std::string& date = record.admission_date;
  // The year is the last four characters: a date of 10 characters gives substr(6). A date of four
  // or fewer is returned whole, as subtracting 4 from a smaller unsigned size would wrap round.
  return date.size() <= 4 ? date : date.substr(date.size() - 4);
}

std::string NicknameQuestion(Console& console, const StateData& data, int state, int variant) {
  const StateRecord& record = data.state_table[state];
  switch (variant) {
    case 1:
      PrintLine(console, "What is the popular name of " + record.name + "?");
      break;
    case 2:
      PrintLine(console, "The Nickname for " + record.name + " is ...?");
      break;
    case 3:
      PrintLine(console, "... is the Nickname for " + record.name + ".");
      break;
    default:
      PrintLine(console, "... is often used as the popular nickname for " + record.name + ".");
  }
  const std::string& nicknames = record.nicknames;
  const std::size_t joint = nicknames.find(" or ");
  if (joint == std::string::npos) return nicknames;
  // One of the two names, drawn at random, is the only one expected. " or " is four characters
  // long: in "A or B" it is found at 1, so the names are substr(0, 1) and substr(5).
  return console.random.Draw(2) == 1 ? nicknames.substr(0, joint) : nicknames.substr(joint + 4);
}

QuizKind ShowQuizIntro(Console& console, QuizKind quiz) {
  const QuizIntro& intro = KindRow(quiz).intro;
  PrintLine(console, intro.heading);
  MoveCursor(console, 3, 11);
  PrintLine(console, intro.first_line);
  if (intro.second_line != nullptr) PrintLine(console, intro.second_line);
  if (intro.region_chart) {
    EndLine(console);
    ShowRegionChart(console);
  }
  return quiz == QuizKind::kPotLuck ? DrawQuestionKind(console) : quiz;
}

QuizKind DrawQuestionKind(Console& console) {
  // Draw gives 1 to the count, so the kinds Pot Luck may ask must be numbered from 1 without a
  // gap.
  return static_cast<QuizKind>(console.random.Draw(PotLuckKindCount()));
}

std::string BuildQuestion(Console& console, const StateData& data, QuizKind kind, int state,
                          int variant) {
  // A kind without a builder is replaced by a drawn one and the function calls itself; with a
  // builder for each drawable kind, one further call is enough. The caller gets back the answer
  // but not the kind drawn.
  const QuestionBuilder question = KindRow(kind).question;
  // Pot Luck asks one of the kinds it draws.
  if (question == nullptr)
    return BuildQuestion(console, data, DrawQuestionKind(console), state, variant);
  return question(console, data, state, variant);
}

}  // namespace volandra
