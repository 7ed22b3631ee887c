#pragma once
// The built-in tables: the 50 state records in order of admission and the smaller tables beside
// them. Entry 0 of every numbered table exists and stays empty, so indices are the program's own.

#include <array>
#include <string>

namespace volandra {

struct StateRecord {
  std::string Name;
  std::string RegionNumber;
  std::string Capital;
  std::string AdmissionDate;
  std::string PopulationEntry;
  std::string AreaEntry;
  std::string Nicknames;
  std::string Symbols;
  std::string HistoryA;
  std::string HistoryB;
};

struct StateData {
  std::array<StateRecord, 51> StateTable;
  std::array<std::string, 10> RegionNames;
  std::array<std::string, 51> PostalCodes;
  std::array<std::string, 11> PraiseWords;
  std::array<std::string, 11> ConsolationWords;
  std::array<std::string, 4> AnswerLabels;
  std::array<std::string, 11> TuneTable;
  // Read position in the built-in data list, 1-based.
  int ReadPosition = 1;
};

struct Program;

// Sets the three entry labels; called once at start-up.
void FillAnswerLabels(Program& program);
// Sets the eleven tunes; called once at start-up.
void FillTuneTable(Program& program);
// Reads the next two built-in items into entry k (1 to 10) of PraiseWords and ConsolationWords;
// the title screen calls it after each of its frames.
void ReadFeedbackWords(Program& program, int k);
// Reads the 50 records and then the 9 region names, from the read position (item 21) on.
void LoadStateData(Program& program);
// Reads the 50 postal codes from their own place in the built-in data; every call gives the same
// table.
void LoadPostalCodes(Program& program);

}  // namespace volandra
