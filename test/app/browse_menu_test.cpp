#include <gtest/gtest.h>

#include "app/startup_menu.h"
#include "support/harness.h"

namespace volandra {
namespace {

using keys::kEnter;

TEST(BrowseMenuTest, ReviewAndSearchFromTheMainMenu) {
  // 8: the review without an echo of its keys, ending on its last page and back at the menu.
  Harness review;
  review.Keys({kEnter, "8", kEnter, keys::kEnd});
  EXPECT_FALSE(review.Run(RunProgram));
  EXPECT_EQ(review.Row(14).substr(2, 19), "STATE # 50 : Hawaii");
  Harness back;
  back.Keys({kEnter, "8", kEnter, keys::kEnd, "/", kEnter});
  EXPECT_FALSE(back.Run(RunProgram));
  EXPECT_EQ(back.RowText(4), "         \xF8      QUIZ MENU:" + std::string(38, ' ') + "\xF8");

  // S: a search of all 50 states, then "/" at the area question returns to the menu.
  Harness search;
  search.Keys({kEnter, "s"}).Line("5").Line("49").Line(">");
  EXPECT_FALSE(search.Run(RunProgram));
  EXPECT_EQ(search.RowText(9), "We found Hawaii");
  Harness leave;
  leave.Keys({kEnter, "S"}).Line("/");
  EXPECT_FALSE(leave.Run(RunProgram));
  EXPECT_EQ(leave.RowText(4), "         \xF8      QUIZ MENU:" + std::string(38, ' ') + "\xF8");
}

// Q on the review's map starts the map quiz, which returns to the summary; --map-quiz starts it
// before the main menu, which comes after it.
TEST(BrowseMenuTest, TheMapQuizFromTheReviewsMapAndAtTheStart) {
  Harness from_map;
  from_map.Keys({kEnter, "8", kEnter, keys::kDown, "m"});
  EXPECT_FALSE(from_map.Run(RunProgram));
  EXPECT_NE(from_map.RowText(2).find("Q = Name the state"), std::string::npos)
      << from_map.ScreenText();
  Harness quiz;
  quiz.Keys({kEnter, "8", kEnter, keys::kDown, "m", "q", kEnter});
  EXPECT_FALSE(quiz.Run(RunProgram));
  EXPECT_NE(quiz.RowText(2).find("Name the state"), std::string::npos) << quiz.ScreenText();
  Harness back;
  back.Keys({kEnter, "8", kEnter, keys::kDown, "m", "q", kEnter, keys::kEscape});
  EXPECT_FALSE(back.Run(RunProgram));
  EXPECT_EQ(back.Row(14).substr(2, 24), "STATE # 2 : Pennsylvania") << back.ScreenText();
  // PgDn on the map is any key, not Q: back to the summary.
  Harness page_down;
  page_down.Keys({kEnter, "8", kEnter, keys::kDown, "m", keys::kPgDn});
  EXPECT_FALSE(page_down.Run(RunProgram));
  EXPECT_EQ(page_down.Row(14).substr(2, 24), "STATE # 2 : Pennsylvania") << page_down.ScreenText();

  Harness first;
  first.program().map_quiz_first = true;
  first.Keys({kEnter});
  EXPECT_FALSE(first.Run(RunProgram));
  EXPECT_EQ(first.RowText(1), std::string(14, ' ') + "Name the state");
  Harness then_menu;
  then_menu.program().map_quiz_first = true;
  then_menu.Keys({kEnter, kEnter}).Line("/");
  EXPECT_FALSE(then_menu.Run(RunProgram));
  EXPECT_EQ(then_menu.RowText(4), "         \xF8      QUIZ MENU:" + std::string(38, ' ') + "\xF8");
}

}  // namespace
}  // namespace volandra
