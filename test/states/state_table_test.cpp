/*
 * Pins down the data that start-up loads: labels, tunes, feedback words, state records and region
 * names, and also the postal codes, which are loaded on request. Most tests run the fixture's load
 * first, then compare the tables with listings or check field forms, rank order and line widths
 * over the 50 states. Small helpers turn the stored text of a record into ranks, figures and field
 * lists, and the summary lines are rebuilt here from the records without drawing. The tune test
 * fills the tune table alone and checks each tune both as text and as parsed tones.
 */
#include "states/state_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "console/string_helpers.h"
#include "machine/music.h"
#include "states/built_in_data.h"
#include "support/harness.h"

namespace volandra {
namespace {

class StateTableTest : public ::testing::Test {
 protected:
  // Loads everything in the start-up order: labels, tunes, the feedback words frame by frame,
  // then the records and region names.
  void LoadAsAtStartUp() {
    FillAnswerLabels(program_.data);
    FillTuneTable(program_.data);
    for (int k = 1; k <= 10; ++k) ReadFeedbackWords(program_.data, k);
    LoadStateData(program_.data);
  }
  // Valid state numbers are 1 to 50; entry 0 exists but stays blank.
  const StateRecord& State(int n) const { return program_.data.state_table[n]; }

  // Members are initialised in the order of declaration, so the harness must stand before the
  // reference that is bound to its program.
  Harness harness_;
  Program& program_ = harness_.program();
};

// The listings in the tests below rely on this order. The two histories come last, so a list cut
// to eight fields compares a record without them.
std::vector<std::string> Fields(const StateRecord& r) {
  return {r.name,       r.region_number, r.capital, r.admission_date, r.population_entry,
          r.area_entry, r.nicknames,     r.symbols, r.history_a,      r.history_b};
}

// The rank as the readers take it: the number in the entry's first two characters.
int Rank(const std::string& entry) {
  // " 7 (10,752-)" gives " 7" and so 7; "9 (7,620)", which lacks the leading blank, gives "9 " and
  // so 9.
  return static_cast<int>(NumericValue(entry.substr(0, 2)));
}

// The figure in parentheses, read without its commas and its trailing "-".
long Figure(const std::string& entry) {
  // Keeping just the digits turns "(10,752-)" into 10752. Without any digit std::stol would throw,
  // so the entry must hold a figure. Population figures are in thousands, as the summary adds
  // ",000" to them.
  std::string digits;
  for (char c : ParenText(entry)) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return std::stol(digits);
}

// Counts pieces that do not overlap, since the search goes on behind each find: "//" occurs once
// in "///". The piece must not be empty, or the search would never move on.
std::size_t Count(std::string_view text, std::string_view piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos;
       at = text.find(piece, at + piece.size())) {
    ++count;
  }
  return count;
}

TEST_F(StateTableTest, LoadsEveryTableFromItsPlaceInTheList) {
  LoadAsAtStartUp();
  const StateData& data = program_.data;
  EXPECT_EQ(State(1).name, "Delaware");
  EXPECT_EQ(State(50).name, "Hawaii");
  // The leading blank and the trailing minus belong to the stored text and must survive loading,
  // as must the one-digit day in the date below.
  EXPECT_EQ(State(17).population_entry, " 7 (10,752-)");
  EXPECT_EQ(State(41).admission_date, "11/8/1889");
  // The region number is stored as text and has to be converted before it can index the names.
  EXPECT_EQ(data.region_names[static_cast<int>(NumericValue(State(31).region_number))], "Pacific");
  EXPECT_EQ(data.region_names[1], "New England");
  EXPECT_EQ(data.region_names[9], "Pacific");
  EXPECT_EQ(data.praise_words[1], "Wonderful");
  EXPECT_EQ(data.consolation_words[1], "Too Bad");
  EXPECT_EQ(data.praise_words[10], "Correct");
  EXPECT_EQ(data.consolation_words[8], "Better Luck Next Time");
  EXPECT_EQ(data.answer_labels[1], "Choice: ");
  EXPECT_EQ(data.answer_labels[3], "Response: ");
  // Entry 0 of every numbered table stays empty.
  EXPECT_EQ(State(0).name, "");
  EXPECT_EQ(data.region_names[0], "");
  EXPECT_EQ(data.praise_words[0], "");
  EXPECT_EQ(data.answer_labels[0], "");
}

TEST_F(StateTableTest, PostalCodesStayEmptyUntilAskedForAndRepeatAlike) {
  LoadAsAtStartUp();
  EXPECT_EQ(program_.data.postal_codes[1], "");
  LoadPostalCodes(program_.data);
  // AL, AK and WY at 1, 2 and 50 follow the alphabet of state names. This index is therefore not
  // the state number, under which 1 is Delaware.
  EXPECT_EQ(program_.data.postal_codes[1], "AL");
  EXPECT_EQ(program_.data.postal_codes[2], "AK");
  EXPECT_EQ(program_.data.postal_codes[50], "WY");
  // This is a copy, not a reference; otherwise the table would be compared with itself after the
  // second load.
  const auto first = program_.data.postal_codes;
  LoadPostalCodes(program_.data);
  EXPECT_EQ(program_.data.postal_codes, first);
}

TEST(BuiltInDataTest, EveryItemHoldsText) {
  // Items are numbered from 1, and the count is itself the last valid number.
  for (int item = 1; item <= kBuiltInItemCount; ++item) {
    EXPECT_FALSE(BuiltInItem(item).empty()) << "item " << item;
  }
}

TEST_F(StateTableTest, TheRecordsGivenInFullAreKeptAsGiven) {
  LoadAsAtStartUp();
  // North Dakota's capital and Arizona's tree carry their right spellings.
  const std::map<int, std::vector<std::string>> records = {
      {36,
       {"Nevada", "7", "Carson City", "10/31/1864", "43 (963)", " 7 (110,540)",
        "Silver or Sagebrush", "Mt. Bluebird/Sagebrush/Single-leaf Pinon",
        "Ceded by Mexico 1848,Org. 1861;Las Vegas,Mormon Station,Virginia City",
        "Comstock Lode,Newlands Ir. Proj.,Tonopah"}},
      {39,
       {"North Dakota", "6", "Bismarck", "11/02/1889", "46 (679)", "17 (70,665)", "Peace Garden",
        "Western Meadowlark/Wild Prairie Rose/American Elm", "LA Purch 1803,Org.1861",
        "Selkirk,Pembina,Nonpartisan League"}},
      {48,
       {"Arizona", "8", "Phoenix", "02/14/1912", "27 (3,317)", " 6 (113,909)", "Grand Canyon",
        "Cactus Wren/Saguaro blossom/Palo Verde",
        "Oraibi oldest community 1100s,Ceded by Mexico 1848,Org. 1863",
        "Bonanza silver strike 1876, Roosevelt Dam, Grand Canyon"}},
      {1,
       {"Delaware", "2", "Dover", "12/07/1787", "47 (633)", "49 (2,057)", "First State,Diamond",
        "Blue Hen/Peach Blossom/American Holly",
        "(13),Zwaanendael-1631,Swedish Charter 1638,English Charter 1683",
        "Cooch's Bridge-1777,Evans:auto-flour milling"}},
  };
  // The ten fields are compared as one list, so a failure prints the whole record and shows which
  // field is off.
  for (const auto& [n, fields] : records) EXPECT_EQ(Fields(State(n)), fields) << "state " << n;

  // These records are compared without their two history fields.
  const std::map<int, std::vector<std::string>> first_eight = {
      {2,
       {"Pennsylvania", "2", "Harrisburg", "12/12/1787", " 4 (11,889)", "33 (45,333)", "Keystone",
        "Ruffed Grouse/Mt.Laurel/Hemlock"}},
      {3,
       {"New Jersey", "2", "Trenton", "12/18/1787", "9 (7,620)", "46 (7,836)", "Garden",
        "Eastern Goldfinch/Purple Violet/Red Oak"}},
      {5,
       {"Connecticut", "1", "Hartford", "01/09/1788", "28 (3,189)", "48 (5009)",
        "Constitution,Nutmeg", "Robin/Mt.Laurel/White Oak"}},
      {17,
       {"Ohio", "5", "Columbus", "03/01/1803", " 7 (10,752-)", "35 (41,222)", "Buckeye",
        "Cardinal/Scarlet Carnation/Buckeye"}},
      {41,
       {"Montana", "7", "Helena", "11/8/1889", "44 (819)", " 4 (147,138)", "Treasure or Big Sky",
        "Western Meadowlark/Bitterroot/Ponderosa Pine"}},
      {50,
       {"Hawaii", "9", "Honolulu", "08/21/1959", "39 (1,062)", "47 (6,450)", "Aloha",
        "Hawaiian Goose/Hibiscus/Kukui or Candlenut"}},
  };
  for (const auto& [n, fields] : first_eight) {
    std::vector<std::string> loaded = Fields(State(n));
    // Cuts off history_a and history_b, which Fields puts at the end.
    loaded.resize(8);
    EXPECT_EQ(loaded, fields) << "state " << n;
  }
  EXPECT_EQ(State(6).nicknames, "Bay or Old Colony");
  EXPECT_EQ(State(32).capital, "St.Paul");
}

TEST_F(StateTableTest, StatesAreInOrderOfAdmissionWithTheirRegions) {
  LoadAsAtStartUp();
  struct Admission {
    const char* name;
    const char* region;
    const char* date;
  };
  // The blank first row lets the state number serve as the index. The order cannot be worked out
  // from the dates alone, as North and South Dakota share one; the table fixes them as 39 and 40.
  const Admission table[51] = {
      {"", "", ""},
      {"Delaware", "2", "12/07/1787"},
      {"Pennsylvania", "2", "12/12/1787"},
      {"New Jersey", "2", "12/18/1787"},
      {"Georgia", "4", "01/02/1788"},
      {"Connecticut", "1", "01/09/1788"},
      {"Massachusetts", "1", "02/06/1788"},
      {"Maryland", "2", "04/28/1788"},
      {"South Carolina", "4", "05/23/1788"},
      {"New Hampshire", "1", "06/21/1788"},
      {"Virginia", "3", "06/25/1788"},
      {"New York", "2", "07/26/1788"},
      {"North Carolina", "3", "11/21/1789"},
      {"Rhode Island", "1", "05/29/1790"},
      {"Vermont", "1", "03/04/1791"},
      {"Kentucky", "3", "06/01/1792"},
      {"Tennessee", "3", "06/01/1796"},
      {"Ohio", "5", "03/01/1803"},
      {"Louisiana", "4", "04/30/1812"},
      {"Indiana", "5", "12/11/1816"},
      {"Mississippi", "4", "12/10/1817"},
      {"Illinois", "5", "12/03/1818"},
      {"Alabama", "4", "12/14/1819"},
      {"Maine", "1", "03/15/1820"},
      {"Missouri", "6", "08/10/1821"},
      {"Arkansas", "4", "06/15/1836"},
      {"Michigan", "5", "01/26/1837"},
      {"Florida", "4", "03/03/1845"},
      {"Texas", "8", "12/29/1845"},
      {"Iowa", "6", "12/28/1846"},
      {"Wisconsin", "5", "05/29/1848"},
      {"California", "9", "09/09/1850"},
      {"Minnesota", "6", "05/11/1858"},
      {"Oregon", "9", "02/14/1859"},
      {"Kansas", "6", "01/29/1861"},
      {"West Virginia", "3", "06/20/1863"},
      {"Nevada", "7", "10/31/1864"},
      {"Nebraska", "6", "03/01/1867"},
      {"Colorado", "7", "08/01/1876"},
      {"North Dakota", "6", "11/02/1889"},
      {"South Dakota", "6", "11/02/1889"},
      {"Montana", "7", "11/8/1889"},
      {"Washington", "9", "11/11/1889"},
      {"Idaho", "7", "07/03/1890"},
      {"Wyoming", "7", "07/10/1890"},
      {"Utah", "7", "01/04/1896"},
      {"Oklahoma", "8", "11/16/1907"},
      {"New Mexico", "8", "01/06/1912"},
      {"Arizona", "8", "02/14/1912"},
      {"Alaska", "9", "01/03/1959"},
      {"Hawaii", "9", "08/21/1959"},
  };
  for (int n = 1; n <= 50; ++n) {
    // The loaded side is a std::string, so the comparison with a char pointer is by text and not
    // by address.
    EXPECT_EQ(State(n).name, table[n].name) << "state " << n;
    EXPECT_EQ(State(n).region_number, table[n].region) << "state " << n;
    EXPECT_EQ(State(n).admission_date, table[n].date) << "state " << n;
  }
}

TEST_F(StateTableTest, EveryRecordKeepsTheFieldForms) {
  LoadAsAtStartUp();
  // The states whose population figure ends in a minus; the check below demands it of these and
  // forbids it to the rest.
  const std::set<int> with_minus = {17, 26, 29, 35};  // Ohio, Michigan, Iowa, West Virginia
  // Delaware and Connecticut join two nicknames with a comma, where other states with two use " or
  // ".
  const std::set<int> with_comma_list = {1, 5};
  for (int n = 1; n <= 50; ++n) {
    // Adds the state number to each failure in this pass of the loop, so the single checks need
    // not print it.
    SCOPED_TRACE("state " + std::to_string(n));
    const StateRecord& r = State(n);
    // The limits are met by real names: four letters in Iowa, Ohio and Utah, 14 characters in
    // North Carolina.
    EXPECT_GE(r.name.size(), 4u);
    EXPECT_LE(r.name.size(), 14u);
    EXPECT_EQ(r.name.find("  "), std::string::npos);
    EXPECT_TRUE(r.name.front() != ' ' && r.name.back() != ' ');
    // An assertion, because the next line reads the first character.
    ASSERT_EQ(r.region_number.size(), 1u);
    EXPECT_TRUE(r.region_number[0] >= '1' && r.region_number[0] <= '9');
    EXPECT_FALSE(r.capital.empty());
    EXPECT_LE(r.capital.size(), 14u);
    // Montana's "11/8/1889" has a one-digit day and is one character short of the usual form.
    EXPECT_EQ(r.admission_date.size(), n == 41 ? 9u : 10u);
    // Quiz answers are typed without punctuation; only St.Paul and the two nickname lists hold
    // any.
    EXPECT_EQ(r.name.find_first_of(".,"), std::string::npos);
    // Comparing two truth values checks both directions: state 32 must have a mark in its capital,
    // and no other state may have one.
    EXPECT_EQ(r.capital.find_first_of(".,") != std::string::npos, n == 32) << r.capital;
    EXPECT_EQ(r.nicknames.find('.'), std::string::npos) << r.nicknames;

    for (const std::string& entry : {r.population_entry, r.area_entry}) {
      // A rank in two characters, a blank, the figure in parentheses ending the entry; only New
      // Jersey's population rank stands without the blank in front of its digit.
      const std::string padded = entry == "9 (7,620)" ? " " + entry : entry;
      // Seven characters are a two-character rank, " (", a figure of at least two digits and ")".
      // The assertion also guards the fixed positions read below.
      ASSERT_GE(padded.size(), 7u) << entry;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(padded[1]))) << entry;
      // The blank must be there for ranks below 10 and must be absent from 10 upwards.
      EXPECT_EQ(padded[0] == ' ', Rank(entry) < 10) << entry;
      EXPECT_EQ(padded.substr(2, 2), " (") << entry;
      EXPECT_EQ(padded.back(), ')') << entry;
    }
    const std::string population = ParenText(r.population_entry);
    EXPECT_EQ(population.back() == '-', with_minus.count(n) == 1) << population;
    // Thousands commas where the figure needs them (but Connecticut's area is stored without).
    for (std::string figure : {population, ParenText(r.area_entry)}) {
      // The loop variable is a copy, so dropping the minus leaves the population text and the
      // record as they were.
      if (figure.back() == '-') figure.pop_back();
      if (figure == "5009") continue;
      const std::size_t digits =
          std::count_if(figure.begin(), figure.end(), [](char c) { return c >= '0' && c <= '9'; });
      // One comma is due for each full group of three digits behind the first digit: "11,889" has
      // 5 digits, (5 - 1) / 3 = 1 comma and 6 characters, while "633" has (3 - 1) / 3 = 0.
      EXPECT_EQ(figure.size(), digits + (digits - 1) / 3) << figure;
      for (std::size_t i = 0; i < figure.size(); ++i) {
        // Counted from the right, each fourth character must be a comma and no other may be: in
        // "11,889" the comma is at index 2, and 6 - 2 = 4.
        EXPECT_EQ(figure[i] == ',', (figure.size() - i) % 4 == 0) << figure;
      }
    }

    EXPECT_FALSE(r.nicknames.empty());
    EXPECT_LE(Count(r.nicknames, " or "), 1u) << r.nicknames;
    EXPECT_EQ(r.nicknames.find(',') != std::string::npos, with_comma_list.count(n) == 1)
        << r.nicknames;
    if (const std::size_t at = r.nicknames.find(" or "); at != std::string::npos) {
      // Either half may be the expected answer of the nickname quiz.
      EXPECT_GT(at, 0u) << r.nicknames;
      // " or " is four characters long, so at + 4 is where the second half starts, and it must lie
      // inside the text.
      EXPECT_LT(at + 4, r.nicknames.size()) << r.nicknames;
      EXPECT_EQ(r.nicknames.find_first_of(",."), std::string::npos) << r.nicknames;
    }

    // Two slashes split the text into bird, flower and tree. The next two checks make sure that
    // none of the three parts is empty.
    EXPECT_EQ(Count(r.symbols, "/"), 2u) << r.symbols;
    EXPECT_EQ(r.symbols.find("//"), std::string::npos) << r.symbols;
    EXPECT_TRUE(r.symbols.front() != '/' && r.symbols.back() != '/') << r.symbols;

    EXPECT_FALSE(r.history_a.empty());
    EXPECT_FALSE(r.history_b.empty());
    // "Misc:" fills columns 3 to 7 of the summary line, so 71 characters from column 8 end exactly
    // in column 78, the last one that the width test allows.
    EXPECT_LE(r.history_a.size(), 71u) << r.history_a;
    EXPECT_LE(r.history_b.size(), 70u) << r.history_b;
    // The mark "(13)," belongs to the first 13 states, which the order of admission makes numbers
    // 1 to 13.
    EXPECT_EQ(r.history_a.starts_with("(13),"), n <= 13) << r.history_a;
  }
}

// Checks that a state with a larger figure has the smaller rank, for every pair but the excused.
void ExpectRanksFollowFigures(const std::vector<int>& ranks, const std::vector<long>& figures,
                              const std::function<bool(int, int)>& excused) {
  // Each pair comes up in both orders, and the test for the larger figure picks one of them. The
  // excuse is therefore asked with the larger state first, and states with equal figures are not
  // compared at all. Entry 0 of both lists is unused.
  for (int a = 1; a <= 50; ++a) {
    for (int b = 1; b <= 50; ++b) {
      if (figures[a] > figures[b] && !excused(a, b)) {
        EXPECT_LT(ranks[a], ranks[b]) << "states " << a << " and " << b;
      }
    }
  }
}

TEST_F(StateTableTest, RanksFollowTheFigures) {
  LoadAsAtStartUp();
  std::vector<int> population_rank(51), area_rank(51);
  std::vector<long> population(51), area(51);
  // Population ranks need a multiset because one rank occurs twice; for the areas a plain set is
  // enough, as its size shows whether a rank is repeated.
  std::multiset<int> population_ranks;
  std::set<int> area_ranks;
  for (int n = 1; n <= 50; ++n) {
    population_rank[n] = Rank(State(n).population_entry);
    area_rank[n] = Rank(State(n).area_entry);
    population[n] = Figure(State(n).population_entry);
    area[n] = Figure(State(n).area_entry);
    population_ranks.insert(population_rank[n]);
    area_ranks.insert(area_rank[n]);
  }
  std::multiset<int> expected_population_ranks;
  // Builds the ranks 1 to 50 without 40; the extra 41 added after the loop brings the number back
  // to 50. Two states share rank 41, and no state has rank 40.
  for (int rank = 1; rank <= 50; ++rank) {
    if (rank != 40) expected_population_ranks.insert(rank);
  }
  expected_population_ranks.insert(41);
  EXPECT_EQ(population_ranks, expected_population_ranks);
  EXPECT_EQ(population_rank[9], 41);
  EXPECT_EQ(population_rank[43], 41);
  EXPECT_EQ(area_ranks.size(), 50u);
  // 50 different whole numbers with 1 as the smallest and 50 as the largest can only be 1 to 50
  // without a gap.
  EXPECT_EQ(*area_ranks.begin(), 1);
  EXPECT_EQ(*area_ranks.rbegin(), 50);

  // Arizona's given rank 27 sits below two states with slightly smaller 1986 figures; New
  // Hampshire and Idaho share rank 41.
  ExpectRanksFollowFigures(population_rank, population,
                           [](int a, int b) { return a == 48 || b == 48 || (a == 9 && b == 43); });
  // The area ranks must follow the figures without exception.
  ExpectRanksFollowFigures(area_rank, area, [](int, int) { return false; });
}

// The eight lines of a state's summary, each with the column it starts in, built the way the
// summary builds them.
std::vector<std::pair<int, std::string>> SummaryLines(const StateData& data, int n) {
  const StateRecord& r = data.state_table[n];
  // In "Blue Hen/Peach Blossom/American Holly" the slashes are at 8 and 22, so the flower starts
  // at 9 and is 22 - 8 - 1 = 13 characters long. The split needs both slashes, which the test of
  // the field forms demands of each record.
  const std::size_t first = r.symbols.find('/');
  const std::size_t second = r.symbols.find('/', first + 1);
  return {
      {3, "STATE # " + std::to_string(n) + " : " + r.name +
              "; Region: " + data.region_names[static_cast<int>(NumericValue(r.region_number))] +
              "; Capital: " + r.capital},
      {3, "Became a State: " + r.admission_date + ".  Its Pop rank is #" +
              r.population_entry.substr(0, 2) + "; & its Area Rank is #" +
              r.area_entry.substr(0, 2) + "."},
      {3, "Its population is " + ParenText(r.population_entry) + ",000; & its Total Area is " +
              ParenText(r.area_entry) + " sq miles."},
      {3,
       "\xaf"
       "The State Bird: the " +
           r.symbols.substr(0, first) +
           "; Flower: " + r.symbols.substr(first + 1, second - first - 1) + "; and"},
      {3, ">The State Tree is the " + r.symbols.substr(second + 1) + "."},
      {3, "Popular Nickname(s) is the " + r.nicknames + " State."},
      {3, "Misc:" + r.history_a},
      {5, r.history_b},
  };
}

TEST_F(StateTableTest, EverySummaryLineEndsInsideTheFrame) {
  LoadAsAtStartUp();
  // The last line has no leading blanks here, because its starting column, 5, is kept beside the
  // text.
  const std::vector<std::string> delaware = {
      "STATE # 1 : Delaware; Region: Mid-Atlantic; Capital: Dover",
      "Became a State: 12/07/1787.  Its Pop rank is #47; & its Area Rank is #49.",
      "Its population is 633,000; & its Total Area is 2,057 sq miles.",
      "\xafThe State Bird: the Blue Hen; Flower: Peach Blossom; and",
      ">The State Tree is the American Holly.",
      "Popular Nickname(s) is the First State,Diamond State.",
      "Misc:(13),Zwaanendael-1631,Swedish Charter 1638,English Charter 1683",
      "Cooch's Bridge-1777,Evans:auto-flour milling",
  };
  std::vector<std::string> built;
  // Drops the column and keeps the text, which is compared first so that the widths below are
  // measured on the right wording.
  for (const auto& line : SummaryLines(program_.data, 1)) built.push_back(line.second);
  EXPECT_EQ(built, delaware);

  for (int n = 1; n <= 50; ++n) {
    // The row serves the failure message only; the text of the summary starts on row 14.
    int row = 14;
    for (const auto& [column, text] : SummaryLines(program_.data, n)) {
      // The last column used is the first one plus the length less 1: 76 characters from column 3
      // end in column 78. That leaves column 79 blank before the frame in column 80.
      EXPECT_LE(column + static_cast<int>(text.size()) - 1, 78)
          << "state " << n << " row " << row << ": " << text;
      ++row;
    }
  }
}

// Tempo and octave are compared with the opening of the tune's text, and the tempo also with the
// parser's state. Notes, rests and seconds are compared with the parsed tones.
struct TuneFacts {
  int tempo;
  int octave;
  int notes;
  int rests;
  double seconds;
};

TEST_F(StateTableTest, TunesPlayAsTheTableSays) {
  FillTuneTable(program_.data);
  // Eleven rows for tunes 0 to 10: unlike the numbered tables of names and words, this one uses
  // its entry 0.
  const TuneFacts facts[11] = {
      {250, 1, 29, 4, 6.8}, {200, 1, 30, 0, 8.1}, {150, 1, 29, 0, 6.4}, {200, 1, 41, 1, 9.3},
      {200, 2, 46, 2, 9.9}, {200, 1, 38, 0, 9.5}, {175, 1, 30, 0, 5.3}, {175, 2, 33, 0, 5.7},
      {250, 2, 32, 0, 7.7}, {250, 2, 28, 1, 3.7}, {250, 2, 30, 1, 5.8},
  };
  const auto& tunes = program_.data.tune_table;
  EXPECT_EQ(
      tunes[5],
      "t200 o1b-o2e-8e-8e-.f8g8a-8o3c8o2b-.o3e-8d8c.o2b-8o3c8o2b-8g8b-.b-o3c8c8c.o2g8b-8g8f8e-"
      ".fg.e-8g8o3c16o2b-2.e-8.f16g.f8f8e-.");
  EXPECT_EQ(tunes[8],
            "t250 o2 g8e8ccc8d8e8f8gggeaaa.g8a.g8a8b8o3c8d8e2.c8o2g8o3c2.o2g8e8g2.d8e8c2.");

  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE("tune " + std::to_string(k));
    const std::string& tune = tunes[k];
    // Only notes, sharps "+", flats "-", lengths, dots, rests, octaves 1 to 3 and the tempo; the
    // parser forgives anything else, so the text itself is checked here.
    const std::string head =
        "t" + std::to_string(facts[k].tempo) + " o" + std::to_string(facts[k].octave);
    EXPECT_TRUE(tune.starts_with(head)) << tune;
    // Starting behind the opening also means that a character stands before each sign, so reading
    // tune[i - 1] stays inside the text.
    for (std::size_t i = head.size(); i < tune.size(); ++i) {
      const char c = tune[i];
      EXPECT_NE(std::string_view("abcdefgpo0123456789+-. ").find(c), std::string_view::npos)
          << "at " << i << ": " << tune;
      if (c == 'o') {
        // The length is tested first, so an "o" at the very end fails the check and nothing is
        // read past the text.
        EXPECT_TRUE(i + 1 < tune.size() && tune[i + 1] >= '1' && tune[i + 1] <= '3') << i;
      } else if (c == '+') {
        // There is no black key between e and f or between b and c, so a sharp on e or b would
        // only be another name for a plain note.
        EXPECT_TRUE(tune[i - 1] != 'e' && tune[i - 1] != 'b') << i;
      } else if (c == '-') {
        // For the same reason c and f take no flat.
        EXPECT_TRUE(tune[i - 1] != 'c' && tune[i - 1] != 'f') << i;
      }
    }

    MusicPlayerState state;
    // No tune has tempo 100, so the match after parsing shows that the tune's own "t" command took
    // effect.
    state.tempo = 100;
    const std::vector<ToneEntry> entries = ParseMusic(tune, state);
    EXPECT_EQ(state.tempo, facts[k].tempo);
    EXPECT_EQ(state.default_length, 4);
    int notes = 0, rests = 0;
    double seconds = 0;
    // An entry with a frequency above zero counts as a note and any other as a rest. The sounding
    // and the silent part both add to the playing time.
    for (const ToneEntry& entry : entries) {
      (entry.frequency_hz > 0 ? notes : rests) += 1;
      seconds += entry.sound_seconds + entry.silent_seconds;
    }
    EXPECT_EQ(notes, facts[k].notes);
    EXPECT_EQ(rests, facts[k].rests);
    // The expected seconds are given to one decimal, so the comparison needs some room.
    EXPECT_NEAR(seconds, facts[k].seconds, 0.1);
  }
}

}  // namespace
}  // namespace volandra
