/*
 * Fills the program's numbered tables, partly from literals here and partly from the single list
 * behind BuiltInItem. Each loader works out its items' positions from the start constants of the
 * list, so the loaders do not depend on one another's order. Entry 0 of each table is left empty
 * except in the tune table, which uses it.
 */
#include "states/state_table.h"

#include "states/built_in_data.h"

namespace volandra {

void FillAnswerLabels(StateData& data) {
  data.answer_labels = {"", "Choice: ", "Answer: ", "Response: "};
}

// Tune 0 plays at start-up, 1 to 10 after right answers. None sets a default length: their notes
// without one follow the length in force, as the on-screen test's right-answer tune leaves it.
void FillTuneTable(StateData& data) {
  // Neighbouring literals without a comma between them form one tune, so a tune's index follows
  // from the commas and not from the lines.
  data.tune_table = {
      "t250 o1 c8e8g8o2c4.o1g8o2c4 p8 e8d8c8d4.e8c2 p4 o1a8o2c8f8a4.g8f4 p8 e8f8g8e4d8c8 d2 p4 "
      "e4g4g4.c2",
      "t200 o1 g8o2c8e8g4e8c8 d8f8a4f8d8 o1b8o2d8g4f8d8 e8g8o3c4o2g8e8 f4a8g8f8e4d4g2.c2.o3c1",
      "t150 o1 e8f+8g8a8b8a8g8f+8 e8g8b8o2e8d8o1b8g8b8 a8g8f+8e8d8f+8a8o2d8 c8o1a8f+8d8e2",
      "t200 o1 c8d8e8f8g4e4 a8g8f8e8d2 e8f8g8a8b-4g4 o2c8o1b-8a8g8f2 p4 a8b-8o2c8d8e-4c4 "
      "d8c8o1b-8a8g4f4 e8g8o2c4o1g8e8 f4c2",
      "t200 o2 e8g8o3c8o2g8 e8c8e8g8 a4g4f4e4 d8f8a8f8d8o1b8o2d8f8 g4f4e4d4 p4 "
      "c8e8g8e8c8e8g8o3c8 o2b4a4g4f4 e8f8g8a8b8a8g8f8 p4 e4c2",
      "t200 o1b-o2e-8e-8e-.f8g8a-8o3c8o2b-.o3e-8d8c.o2b-8o3c8o2b-8g8b-.b-o3c8c8c.o2g8b-8g8f8e-."
      "fg.e-8g8o3c16o2b-2.e-8.f16g.f8f8e-.",
      "t175 o1 a8o2c+8e8a8 g+8e8c+8o1b8 a8o2c+8e8g+8 a8e8 f+8a8o3d8o2a8 f+8d8o1b8o2d8 c+8e8a8e8 "
      "c+8o1b8 g+8 a4",
      "t175 o2 c8d8e-8f8g8a-8g8f8 e-8f8g8o3c8o2g8e-8c8e-8 f8g8a-8b-8o3c8o2b-8a-8g8 f8e-8d8f8 "
      "e-8d8c8o1b8 o2c8.",
      "t250 o2 g8e8ccc8d8e8f8gggeaaa.g8a.g8a8b8o3c8d8e2.c8o2g8o3c2.o2g8e8g2.d8e8c2.",
      "t250 o2 c8c8g8g8a8a8g8 f8f8e8e8d8d8c4 p8 g8g8f8f8e8e8d8 o3c8o2b8a8g8f8e8c4",
      "t250 o2 g8a8b8o3c8d4o2b4 o3c8o2b8a8g8f+4d4 p4 g8a8b8o3c8d4e4 d8c8o2b8a8g2 f+8g8a8f+8g4d4g2.",
  };
}

void ReadFeedbackWords(StateData& data, int k) {
  // The words stand in pairs, praise first: k = 1 reads items 1 and 2, and k = 10 reads 19 and 20,
  // just before the records start at 21.
  const int item = kFirstFeedbackItem + 2 * (k - 1);
  data.praise_words[k] = BuiltInItem(item);
  data.consolation_words[k] = BuiltInItem(item + 1);
}

void LoadStateData(StateData& data) {
  int item = kFirstRecordItem;
  for (int s = 1; s <= 50; ++s) {
    StateRecord& record = data.state_table[s];
    // This order is the order of the items in the list; moving a field here would fill it with its
    // neighbour's text.
    for (std::string* field :
         {&record.name, &record.region_number, &record.capital, &record.admission_date,
          &record.population_entry, &record.area_entry, &record.nicknames, &record.symbols,
          &record.history_a, &record.history_b}) {
      *field = BuiltInItem(item++);
    }
  }
  for (int r = 1; r <= 9; ++r) data.region_names[r] = BuiltInItem(kFirstRegionItem + r - 1);
}

void LoadPostalCodes(StateData& data) {
  // The last code is item 530 + 49 = 579, the end of the list.
  for (int k = 1; k <= 50; ++k) data.postal_codes[k] = BuiltInItem(kFirstPostalCodeItem + k - 1);
}

}  // namespace volandra
