/*
 * Tests the checks on stored record fields from both sides: hand-made fields show that damage is
 * refused, and the 50 loaded records show that the checks are not too strict for the real data.
 */
#include "states/record_forms.h"

#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

TEST(RecordFormsTest, DamagedFieldsAreTold) {
  // The accepted rows include odd forms that real records hold: a rank without its leading blank,
  // a figure without its comma and one with a trailing minus.
  const struct {
    bool (*check)(const std::string&);
    std::string field;
    bool sound;
  } cases[] = {
      {IsRegionDigit, "9", true},
      {IsRegionDigit, "0", false},
      {IsRegionDigit, "12", false},
      {IsRegionDigit, "", false},
      {HasRank, " 4 (11,889)", true},
      {HasRank, "9 (7,620)", true},
      {HasRank, "47 (633)", true},
      {HasRank, "  (633)", false},
      {HasRank, "x7 (633)", false},
      {HasRank, "4", false},
      {HasFigure, "48 (5009)", true},
      {HasFigure, " 7 (10,752-)", true},
      {HasFigure, "47 633", false},
      {HasFigure, "49 (2,057", false},
      {HasFigure, "49 ()", false},
      {HasFigure, "49 (2.057)", false},
      {HasYear, "11/8/1889", true},
      {HasYear, "11/02/18x9", false},
      {HasYear, "889", false},
      {HasSymbolSlashes, "Robin/Mt.Laurel/White Oak", true},
      {HasSymbolSlashes, "Robin/Mt.Laurel", false},
  };
  // Printing the field names the failing row, since the loop gives one source line for them all.
  for (const auto& c : cases) EXPECT_EQ(c.check(c.field), c.sound) << c.field;
}

TEST(RecordFormsTest, EveryBuiltInRecordHasItsForms) {
  Harness h;
  LoadStates(h.program());
  for (int n = 1; n <= 50; ++n) {
    const StateRecord& record = h.program().data.state_table[n];
    EXPECT_TRUE(HasSummaryForms(record) && HasRank(record.population_entry) &&
                HasRank(record.area_entry) && HasYear(record.admission_date))
        << n;
  }
}

}  // namespace
}  // namespace volandra
