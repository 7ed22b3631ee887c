/*
 * Prints the directions text, then asks for the highest state number and turns the typed answer
 * into a limit from 1 to 50. The limit goes back to the caller as the return value; nothing is
 * stored here.
 */
#include "app/directions.h"

#include <cmath>
#include <string>

#include "console/key_input.h"
#include "console/string_helpers.h"

namespace volandra {

int ShowDirections(Console& console) {
  static constexpr const char* kLines[] = {
      "   This program is designed to test you on North American States in",
      " various ways:  by name, region, capital, date admitted, rank of admission",
      " population and area, and popular symbols in partially random combinations.",
      "",
      "    When you enter a name, you will be provided with graphic cues as to the",
      " number of letters or spaces required.  Backspacing to correct spelling is",
      " accepted.  Only the year is required for dates.  You may also Search the data",
      " for names or dates.  You may review the data by choosing #8 from the Menu.",
      " You may obtain a multiple choice test by selecting <T>.",
      "",
      "      You may Exit the program by entering zero (0) from the Menu.",
      "",
      "      You may press </> or <ESC> for any question to return to the Menu or",
      "<@> to obtain a score or to review errors.  Press <?> for a Hint.",
      "",
      "    If you wish to limit the number of States, enter the highest",
      " State number (in sequence) you wish to review.  For example, enter 5 if",
      "you wish to review the first 5 States only; else all 50 will be used.",
  };
  for (const char* line : kLines) {
    PrintText(console, line);
    EndLine(console);
  }
  // The prompt's position is set outright, so it does not depend on how many lines were printed
  // above.
  MoveCursor(console, 23, 1);
  const std::string entry =
      ReadLine(console, "Enter your number (1 - 50) [50 default] and press <ENTER>");
  // Compared as a double first, so that an entry like 1e999 cannot overflow the conversion.
  const double rounded = std::round(NumericValue(entry));
  // Rounding comes before the range test: 12.4 gives 12 and 0.5 gives 1, while 0.4, -3 and 49.5
  // (rounded to 50) take the 50 branch. The cast therefore only sees 1 to 49.
  return rounded >= 1 && rounded < 50 ? static_cast<int>(rounded) : 50;
}

}  // namespace volandra
