/*
 * Drives the search screen with scripted replies and reads the rows it leaves. A page can be read
 * where a run stops for lack of input, so a search is replayed from the start with one more answer
 * until its report appears. Search collects those pages, Names and Report give the values to
 * compare, and a table of areas, keys and logics goes through them. The other test replays a
 * search in the same way to follow the list of states shown beside the screen.
 */
#include "browse/search_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browse/search_dialog.h"
#include "support/harness.h"
#include "support/loaded_states.h"

namespace volandra {
namespace {

struct Finding {
  std::string name;
  std::string line;  // rows 10 and 11 of the found page, joined by "|" when row 11 is used
};

struct SearchSeen {
  std::vector<Finding> found;
  std::string report;  // rows 7 and 8, joined by "|"
};

// Types the three replies and answers N at each digest question, one more each run, until the
// report shows.
SearchSeen Search(const std::string& area, const std::string& key, const std::string& logic,
                  int limit) {
  SearchSeen seen;
  // Up to 50 found pages can precede the report, so 50 answers are the most needed: key "abc" with
  // ">" finds 50 states, seen after 0 to 49 answers, and the report comes after 50.
  for (int answered = 0; answered <= 50; ++answered) {
    Harness h;
    Program& p = h.program();
    LoadStates(p);
    p.state_limit = limit;
    h.Line(area).Line(key).Line(logic);
    for (int i = 0; i < answered; ++i) h.Keys({"n"});
    // False means that the keys ran out while RunSearch was still waiting, which leaves the page
    // on the screen to be read.
    EXPECT_FALSE(h.Run([](Program& p) { RunSearch(p.console, p.data, p.state_limit); }));
    // Row 9 tells a found page from the report. The 9 characters of "We found " are cut off, so
    // "We found Texas" gives "Texas".
    if (h.RowText(9).starts_with("We found ")) {
      std::string line = h.RowText(10);
      if (!h.RowText(11).empty()) line += "|" + h.RowText(11);
      seen.found.push_back({h.RowText(9).substr(9), line});
      continue;
    }
    seen.report = h.RowText(7) + "|" + h.RowText(8);
    break;
  }
  return seen;
}

std::vector<std::string> Names(const SearchSeen& seen) {
  std::vector<std::string> names;
  for (const Finding& f : seen.found) names.push_back(f.name);
  return names;
}

std::string Report(const std::string& key, int hits, int limit) {
  return "While searching for " + key + " We found  " + std::to_string(hits) + "  of  " +
         std::to_string(limit) + "|Records. That's All!";
}

TEST(SearchScanTest, TheStatesFoundAreShownBesideTheScreenUntilTheReportIsAnswered) {
  // "NEW" finds New Jersey (3), New Hampshire (9), New York (11) and New Mexico (47).
  const std::vector<int> found = {3, 9, 11, 47};
  // With no answer the list is {3}, with one {3, 9}, and with three all four. Four answers reach
  // the report, where min(5, 4) keeps the range inside `found`, and the fifth empties the list.
  for (std::size_t answered = 0; answered <= found.size() + 1; ++answered) {
    Harness h;
    LoadStates(h.program());
    h.Line("1").Line("new").Line("=");
    for (std::size_t i = 0; i < answered; ++i) h.Keys({"n"});
    EXPECT_FALSE(h.Run([](Program& p) { RunSearch(p.console, p.data, p.state_limit); }));
    // The found pages and then the report show every state found so far; its answer none.
    const std::vector<int> shown(found.begin(),
                                 found.begin() + std::min(answered + 1, found.size()));
    EXPECT_EQ(h.machine().shown_states.Now(), answered <= found.size() ? shown : std::vector<int>{})
        << answered << " answered";
  }
}

TEST(SearchScanTest, AreasKeysAndLogics) {
  const std::vector<std::string> star = {"Texas", "Minnesota"};
  // The expected results fix how keys are compared. In area 9 the key 1000000 is reported as 1000
  // and finds New Hampshire at 1,027,000, so thousands are compared. Equal values are left out by
  // "<" and ">": ranks below 10 give nine states, ranks above 48 give two. In area 8 all three
  // logics find the same states. In area 1 a name that starts with the key does not come after it:
  // "V" finds the four W states but not Virginia or Vermont, and "W" finds none.
  const struct {
    std::string area, key, logic;
    // Bounds the states searched as well as the total in the report: with 5, "new" reaches New
    // Jersey (3) but not New Hampshire (9).
    int limit;
    std::vector<std::string> found;  // in order; only some of them when `among`
    bool among;
    // An empty `line_of` matches no page, so the line goes unchecked. Where it is set, the state
    // is also in `found`, so its page is known to have been shown.
    std::string line_of, line;  // the result line shown for one of them
    std::string report;
  } cases[] = {
      {"1",
       "new",
       "=",
       50,
       {"New Jersey", "New Hampshire", "New York", "New Mexico"},
       false,
       "New York",
       "",
       Report("NEW", 4, 50)},
      {"4",
       "1889",
       "=",
       50,
       {"North Dakota", "South Dakota", "Montana", "Washington"},
       false,
       "Montana",
       "It was admitted to the Union in 11/8/1889",
       Report("1889", 4, 50)},
      {"2",
       "9",
       "=",
       50,
       {"California", "Oregon", "Washington", "Alaska", "Hawaii"},
       false,
       "Oregon",
       "It is located in the 9 region.",
       Report("9", 5, 50)},
      {"6",
       "10",
       "<",
       50,
       {"Pennsylvania", "New Jersey", "New York", "Ohio", "Illinois", "Michigan", "Florida",
        "Texas", "California"},
       false,
       "Pennsylvania",
       "It is Ranked # 4  in Population.",
       Report("10", 9, 50)},
      {"9",
       "1000000",
       ">",
       50,
       {"Pennsylvania", "New Hampshire", "Hawaii"},
       true,
       "New Hampshire",
       "The State Population figure is 1,027,000.",
       Report("1000", 41, 50)},
      {"9", "000", "=", 50, {}, false, "", "", Report("", 0, 50)},
      {"10",
       "100000",
       ">",
       50,
       {"Texas", "California", "Nevada", "Colorado", "Montana", "New Mexico", "Arizona", "Alaska"},
       false,
       "Arizona",
       "The Total State Area figure is 113,909",
       Report("100000", 8, 50)},
      {"8", "star", "=", 50, star, false, "Texas",
       "The Popular Nickname(s) for this State is/are Lone Star", Report("STAR", 2, 50)},
      {"8", "STAR", "<", 50, star, false, "", "", Report("STAR", 2, 50)},
      {"8", "Star", ">", 50, star, false, "", "", Report("STAR", 2, 50)},
      {"12",
       "CHARTER",
       "=",
       50,
       {"Delaware", "Pennsylvania", "Georgia", "Connecticut", "Maryland", "North Carolina",
        "Rhode Island"},
       false,
       "Delaware",
       "Misc:(13),Zwaanendael-1631,Swedish Charter 1638,English Charter 1683",
       Report("CHARTER", 7, 50)},
      {"12",
       "gettysburg",
       "=",
       50,
       {"Pennsylvania"},
       false,
       "Pennsylvania",
       "Misc:Liberty Bell,Declaration 1776,Valley Forge 1777,Gettysburg 1863",
       Report("GETTYSBURG", 1, 50)},
      {"5",
       "48",
       ">",
       50,
       {"Alaska", "Hawaii"},
       false,
       "Alaska",
       "It is Ranked # 49  in Statehood.",
       Report("48", 2, 50)},
      {"3",
       "spring",
       "=",
       50,
       {"Illinois"},
       false,
       "Illinois",
       " Its Capital is Springfield",
       Report("SPRING", 1, 50)},
      {"7",
       "1",
       "=",
       50,
       {"Alaska"},
       false,
       "Alaska",
       "It is Ranked # 1  in Total Area.",
       Report("1", 1, 50)},
      {"11",
       "cardinal",
       "=",
       50,
       {"Virginia", "North Carolina", "Kentucky", "Ohio"},
       true,
       "Virginia",
       "The Popular State Symbols are:|--> Cardinal/Dogwood/Dogwood",
       Report("CARDINAL", 7, 50)},
      {"4", "abc", ">", 50, {"Delaware", "Hawaii"}, true, "", "", Report("ABC", 50, 50)},
      {"4", "abc", "<", 50, {}, false, "", "", Report("ABC", 0, 50)},
      {"4", "abc", "=", 50, {}, false, "", "", Report("ABC", 0, 50)},
      {"1", "new", "=", 5, {"New Jersey"}, false, "", "", Report("NEW", 1, 5)},
      {"1", "W", ">", 50, {}, false, "", "", Report("W", 0, 50)},
      {"1",
       "V",
       ">",
       50,
       {"Wisconsin", "West Virginia", "Washington", "Wyoming"},
       false,
       "",
       "",
       Report("V", 4, 50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("area " + c.area + " key " + c.key + " logic " + c.logic);
    const SearchSeen seen = Search(c.area, c.key, c.logic, c.limit);
    const std::vector<std::string> names = Names(seen);
    if (c.among) {
      // The subset is checked without regard to order; the hit count in the report still pins the
      // total, such as 41 for the key 1000000.
      for (const std::string& name : c.found) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
      }
    } else {
      EXPECT_EQ(names, c.found);
    }
    for (const Finding& f : seen.found) {
      if (f.name == c.line_of) {
        EXPECT_EQ(f.line, c.line);
      }
    }
    EXPECT_EQ(seen.report, c.report);
  }
}

}  // namespace
}  // namespace volandra
