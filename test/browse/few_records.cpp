/*
 * Fills a handful of state records and the region names by hand, so that a test can work on known
 * data without loading the table. The remaining records are left as they were.
 */
#include "browse/few_records.h"

namespace volandra {

void FillFewRecords(Program& program) {
  StateData& data = program.data;
  data.StateTable[1] = {"Delaware",
                        "2",
                        "Dover",
                        "12/07/1787",
                        "47 (633)",
                        "49 (2,057)",
                        "First State,Diamond",
                        "Blue Hen/Peach Blossom/American Holly",
                        "(13),Zwaanendael-1631,Swedish Charter 1638,English Charter 1683",
                        "Cooch's Bridge-1777,Evans:auto-flour milling"};
  data.StateTable[2] = {
      "Pennsylvania", "2",           "Harrisburg", "12/12/1787",
      " 4 (11,889)",  "33 (45,333)", "Keystone",   "Ruffed Grouse/Mt.Laurel/Hemlock",
      "(13),Penn",    "Liberty Bell"};
  data.StateTable[3] = {
      "New Jersey", "2",          "Trenton", "12/18/1787",
      "9 (7,620)",  "46 (7,836)", "Garden",  "Eastern Goldfinch/Purple Violet/Red Oak",
      "(13),Dutch", "Menlo Park"};
  // Copies, so that states 1 to 5 are all filled; they must come after state 1 is set.
  data.StateTable[4] = data.StateTable[1];
  data.StateTable[5] = data.StateTable[1];
  data.StateTable[17] = {"Ohio",
                         "5",
                         "Columbus",
                         "03/01/1803",
                         " 7 (10,752-)",
                         "35 (41,222)",
                         "Buckeye",
                         "Cardinal/Scarlet Carnation/Buckeye",
                         "Northwest Territory",
                         "Wright Brothers"};
  // The empty first name makes the index equal the region number in a record's second field:
  // Ohio's "5" is Great Lakes and Delaware's "2" is Mid-Atlantic.
  data.RegionNames = {"",          "New England", "Mid-Atlantic", "Appalachian",
                      "Southeast", "Great Lakes", "Midwest",      "Mountain",
                      "Southwest", "Pacific"};
}

}  // namespace volandra
