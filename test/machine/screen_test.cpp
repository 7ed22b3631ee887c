/*
 * Checks that scrolling a rectangle up moves its rows and fills the freed ones with blanks in the
 * given attribute.
 */
#include "machine/screen.h"

#include <gtest/gtest.h>

namespace volandra {
namespace {

TEST(ScreenTest, ScrollUpMovesRowsAndBlanksTheFreedOnes) {
  Screen screen;
  screen.Put(2, 1, Cell{'A', 0x17});
  screen.Put(3, 1, Cell{'B', 0x17});
  // Top, left, bottom and right, then the number of rows and the blanks' attribute.
  screen.ScrollUp(1, 1, 3, 80, 1, 0x11);
  EXPECT_EQ(screen.At(1, 1).code, 'A');
  EXPECT_EQ(screen.At(2, 1).code, 'B');
  EXPECT_EQ(screen.At(3, 1), (Cell{' ', 0x11}));
}

TEST(ScreenTest, ScrollByTheWholeHeightBlanksTheRectangle) {
  Screen screen;
  screen.Put(2, 5, Cell{'A', 0x17});
  screen.ScrollUp(2, 5, 3, 6, 2, 102);
  EXPECT_EQ(screen.At(2, 5), (Cell{' ', 102}));
}

}  // namespace
}  // namespace volandra
