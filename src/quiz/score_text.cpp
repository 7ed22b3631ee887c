#include "quiz/score_text.h"

#include <cmath>

#include "console/string_helpers.h"

namespace volandra {

std::string ScoreText(double score) {
  // The epsilon keeps a score of an exact half hundredth, like 3 out of 40, rounding up.
  const long hundredths = std::lround(score * 100 + 1e-9);
  return NumberText(hundredths / 100) + "." + TwoDigitText(NumberText(hundredths % 100));
}

}  // namespace volandra
