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

}  // namespace
}  // namespace volandra
