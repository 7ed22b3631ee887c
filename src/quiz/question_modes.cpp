#include "quiz/question_modes.h"

#include <string_view>

#include "console/console.h"
#include "console/string_helpers.h"
#include "states/region_chart.h"

namespace volandra {
namespace {

struct QuizIntro {
  const char* heading;
  const char* first_line;
  const char* second_line;
};

constexpr QuizIntro kIntros[] = {
    {"The Name of the State", " Information concerning each State will be presented at random.",
     " Type in the Name of the State you select.  Use  NO  punctuation."},
    {" Guess The Capital:", "  You will be asked to name the Capital by being given the State",
     "  or the Popular Name."},
    {" Guess the Geographic Region",
     "  Give the NUMBER for the Geographic Region (See the Chart Below):", nullptr},
    {" Guess the State Rank in Population or Area:",
     "  Select the Rank of Population or Area size by number.", nullptr},
    {" Statehood Date or Rank", "  Give the Date or Rank the State entered the Union.",
     "(Give the date as year only [ie. 1776], and the Rank as a Number )"},
    {" Popular State Nickname", "  Guess the State Nickname(s) [or popular name(s)].",
     "  You will only be given one if more than one exist."},
    {"Pot Luck:", "  All questions will be presented at random: States, Regions",
     "  Capitals, Dates, Nicknames, & Ranks.  GOOD LUCK!"},
};

void PrintLine(Program& program, std::string_view text) {
  PrintText(program, text);
  EndLine(program);
}

std::string FirstTwo(const std::string& text) {
  return text.substr(0, 2);
}

std::string StateNameQuestion(Program& program, const StateRecord& record, int state, int variant) {
  switch (variant) {
    case 1:
      PrintLine(program,
                "The State Ranked " + NumberWithSign(state) + " " + " in Statehood is ...");
      break;
    case 2:
      PrintLine(program, record.Capital + " is the Capital of which State?");
      break;
    case 3:
      // The ranks are shown as stored, a one-digit rank with its blank.
      PrintLine(program, "What State has a rank of " + FirstTwo(record.AreaEntry) + " in area & " +
                             FirstTwo(record.PopulationEntry) + " in population");
      PrintLine(program, "and State symbols of " + record.Symbols + ".");
      break;
    default:
      PrintLine(program, "What State has " + record.Capital + " for a Capital?");
  }
  return record.Name;
}

std::string CapitalQuestion(Program& program, const StateRecord& record, int variant) {
  switch (variant) {
    case 1:
      PrintLine(program, "What is the State Capital of " + record.Name);
      break;
    case 2:
      PrintLine(program, "What is the Capital of the " + record.Nicknames + " State?");
      break;
    case 3:
      PrintLine(program, "Name the Capital of " + record.Name + ".");
      break;
    default:
      PrintLine(program, "The Capital of " + record.Name + " is ...?");
  }
  return record.Capital;
}

std::string RegionQuestion(Program& program, const StateRecord& record, int variant) {
  MoveCursor(program, 3, 1);
  ShowRegionChart(program);
  MoveCursor(program, 5, 1);
  PrintLine(program, std::string(55, '_'));
  MoveCursor(program, 6, 56);
  PrintLine(program, std::string(15, '_'));
  MoveCursor(program, 7, 1);
  switch (variant) {
    case 1:
      PrintLine(program, record.Name + " is located in which region?");
      break;
    case 2:
      PrintLine(program, "In which region is " + record.Name + " located?");
      break;
    case 3:
      PrintLine(program, "The Geographic Region of " + record.Name + " is ...?");
      break;
    default:
      PrintLine(program, "Name the Geographic Region for " + record.Name + ".");
  }
  return record.RegionNumber;
}

std::string RankQuestion(Program& program, const StateRecord& record, int variant) {
  switch (variant) {
    case 1:
      PrintLine(program, "What is the population rank of " + record.Name + "?");
      break;
    case 2:
      PrintLine(program, "The Population Rank of " + record.Name + " is ...?");
      break;
    case 3:
      PrintLine(program, "The Area Rank of " + record.Name + " is ...?");
      break;
    default:
      PrintLine(program, "What is the Area Rank of " + record.Name + "?");
  }
  // A one-digit rank is stored with a blank beside it; the blank is no part of the answer.
  return TrimBlanks(FirstTwo(variant <= 2 ? record.PopulationEntry : record.AreaEntry));
}

std::string StatehoodQuestion(Program& program, const StateRecord& record, int state, int variant) {
  switch (variant) {
    case 1:
      PrintLine(program, "What is the Statehood rank of " + record.Name + "?");
      break;
    case 2:
      PrintLine(program, "The State ranked ... in Statehood sequence is " + record.Name + ".");
      break;
    case 3:
      PrintLine(program, record.Name + " gained Statehood in ...?");
      break;
    default:
      PrintLine(program, "When did " + record.Name + " enter the Union?");
  }
  if (variant <= 2) return NumberText(state);
  const std::string& date = record.AdmissionDate;
  return date.size() <= 4 ? date : date.substr(date.size() - 4);
}

std::string NicknameQuestion(Program& program, const StateRecord& record, int variant) {
  switch (variant) {
    case 1:
      PrintLine(program, "What is the popular name of " + record.Name + "?");
      break;
    case 2:
      PrintLine(program, "The Nickname for " + record.Name + " is ...?");
      break;
    case 3:
      PrintLine(program, "... is the Nickname for " + record.Name + ".");
      break;
    default:
      PrintLine(program, "... is often used as the popular nickname for " + record.Name + ".");
  }
  const std::string& nicknames = record.Nicknames;
  const std::size_t joint = nicknames.find(" or ");
  if (joint == std::string::npos) return nicknames;
  return program.random.Draw(2) == 1 ? nicknames.substr(0, joint) : nicknames.substr(joint + 4);
}

}  // namespace

int ShowQuizIntro(Program& program, int choice) {
  const QuizIntro& intro = kIntros[choice - 1];
  PrintLine(program, intro.heading);
  MoveCursor(program, 3, 11);
  PrintLine(program, intro.first_line);
  if (intro.second_line != nullptr) PrintLine(program, intro.second_line);
  if (choice == kRegionKind) {
    EndLine(program);
    ShowRegionChart(program);
  }
  return choice == kPotLuck ? program.random.Draw(6) : choice;
}

std::string BuildQuestion(Program& program, int kind, int state, int variant) {
  const StateRecord& record = program.data.StateTable[state];
  switch (kind) {
    case 1:
      return StateNameQuestion(program, record, state, variant);
    case 2:
      return CapitalQuestion(program, record, variant);
    case 3:
      return RegionQuestion(program, record, variant);
    case 4:
      return RankQuestion(program, record, variant);
    case 5:
      return StatehoodQuestion(program, record, state, variant);
    default:
      return NicknameQuestion(program, record, variant);
  }
}

}  // namespace volandra
