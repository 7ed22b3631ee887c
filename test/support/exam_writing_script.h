#pragma once

#include <string>
#include <vector>

namespace volandra {

struct ScriptStep {
  std::string wait_for;  // text on the screen
  std::string keys;      // then these keys, as tmux send-keys takes them
};

// From the title screen to the drive prompt of the forms: `versions` forms, with answer keys, of
// the test B:AL.TST. Answering the prompt ("Enter drive on which you wish the test printed")
// starts the writing.
inline std::vector<ScriptStep> ExamWritingScript(int versions) {
  std::vector<ScriptStep> steps = {
      {"Press the <ENTER> Key", "Enter"},
      {"Enter your choice", "T"},
      {"Select one (0-5)", "3"},
      {"Select the STATE by number", "1 Enter"},
      {"Enter the Drive (& Path) [A:]", "B Enter"},
      {"Be sure B:AL.TST is correct?", "Enter"},
      {"Correct (Y/N)?", "Y"},
      {"How many versions do you wish", std::to_string(versions) + " Enter"},
  };
  if (versions > 10) steps.push_back({"Do you really want more then 10?", "Y"});
  steps.push_back({"Do you wish the answer key", "Y"});
  return steps;
}

}  // namespace volandra
