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

}  // namespace volandra
