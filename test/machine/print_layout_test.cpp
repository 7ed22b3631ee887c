#include "machine/print_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace volandra {
namespace {

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}
std::string Xs(int n) {
  return std::string(static_cast<std::size_t>(n), 'x');
}

TEST(PrintLayoutTest, TabsAndLineEnds) {
  PrintLayout layout(kPrinterWidth);
  layout.Text(" 1.");
  layout.TabTo(6);
  layout.Text("Q");
  layout.EndLine();
  layout.TabTo(5);
  layout.Text("a) ");
  layout.TabTo(5);  // past column 5: a new line first
  layout.Text("b");
  layout.FormFeed();
  EXPECT_EQ(layout.TakeOutput(), " 1.  Q\r\n    a) \r\n    b\f\r\n");
  EXPECT_EQ(layout.Column(), 1);
  layout.Text("x");
  layout.TabTo(2);  // already there
  layout.Text("y");
  EXPECT_EQ(layout.TakeOutput(), "xy");
}

TEST(PrintLayoutTest, EightyColumnLine) {
  struct Case {
    int start;   // column where the piece is written
    int length;  // of the piece
    std::string expected;
  };
  for (const Case& c : {
           // Fits exactly in the rest of the line; what comes next goes on a new line.
           Case{71, 10, Blanks(70) + Xs(10) + "\r\n!"},
           Case{70, 10, Blanks(69) + Xs(10) + "!"},
           // Does not fit in the rest but fits on an empty line: starts a new line.
           Case{72, 10, Blanks(71) + "\r\n" + Xs(10) + "!"},
           // Longer than a line: written on, going on on a new line after column 80.
           Case{11, 100, Blanks(10) + Xs(70) + "\r\n" + Xs(30) + "!"},
           Case{1, 160, Xs(80) + "\r\n" + Xs(80) + "\r\n!"},
       }) {
    PrintLayout layout(kPrinterWidth);
    layout.TabTo(c.start);
    layout.Text(Xs(c.length));
    layout.Text("!");
    EXPECT_EQ(layout.TakeOutput(), c.expected) << c.start << " " << c.length;
  }
  // A line end right at the edge ends that line only; a tab from there starts a new one.
  PrintLayout layout(kPrinterWidth);
  layout.Text(Xs(80));
  layout.EndLine();
  layout.Text(Xs(80));
  layout.TabTo(56);
  EXPECT_EQ(layout.TakeOutput(), Xs(80) + "\r\n" + Xs(80) + "\r\n" + Blanks(55));
}

TEST(PrintLayoutTest, UnlimitedLineForExamFiles) {
  PrintLayout layout(0);
  layout.TabTo(79);
  layout.Text(Xs(10));
  layout.TabTo(56);
  EXPECT_EQ(layout.TakeOutput(), Blanks(78) + Xs(10) + "\r\n" + Blanks(55));
}

TEST(PrintLayoutTest, TextInUtf8AndControlCodesAsGlyphs) {
  PrintLayout layout(kPrinterWidth);
  // Box corner, e acute, and an ESC, a form feed and a CR from a test file.
  layout.Text("\xC9\x82\x1B\x0C\x0D");
  EXPECT_EQ(layout.Column(), 6) << "one column per character";
  EXPECT_EQ(layout.TakeOutput(), "\u2554\u00E9\u2190\u2640\u266A");
}

}  // namespace
}  // namespace volandra
