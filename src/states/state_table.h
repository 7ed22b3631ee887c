#pragma once
// The built-in tables: the 50 state records in order of admission and the smaller tables beside
// them. Entry 0 of every numbered table exists and stays empty, so indices are the program's own.

#include <array>
#include <string>

namespace volandra {

struct StateRecord {
  std::string name;
  std::string region_number;
  std::string capital;
  std::string admission_date;
  std::string population_entry;
  std::string area_entry;
  std::string nicknames;
  std::string symbols;
  std::string history_a;
  std::string history_b;
};

struct StateData {
  std::array<StateRecord, 51> state_table;
  std::array<std::string, 10> region_names;
  std::array<std::string, 51> postal_codes;
  std::array<std::string, 11> praise_words;
  std::array<std::string, 11> consolation_words;
  std::array<std::string, 4> answer_labels;
  std::array<std::string, 11> tune_table;
};

// Sets the three entry labels; called once at start-up.
void FillAnswerLabels(StateData& data);
// Sets the eleven tunes; called once at start-up.
void FillTuneTable(StateData& data);
// Reads the k-th pair of built-in feedback words (k from 1 to 10) into PraiseWords and
// ConsolationWords; the title screen calls it after each of its frames.
void ReadFeedbackWords(StateData& data, int k);
// Reads the 50 records and then the 9 region names.
void LoadStateData(StateData& data);
// Reads the 50 postal codes from their own place in the built-in data; every call gives the same
// table.
void LoadPostalCodes(StateData& data);

}  // namespace volandra
