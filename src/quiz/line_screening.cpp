#include "quiz/line_screening.h"

namespace volandra {

TypedLine ScreenTypedLine(std::string_view line) {
  if (line.empty() || line[0] == ' ') return TypedLine::kReadAgain;
  if (line.find_first_of(".,") != std::string_view::npos) return TypedLine::kPunctuation;
  switch (line.back()) {
    case '/':
    case 27:  // ESC ends the entry at once; the directions promise it leaves any question
      return TypedLine::kLeave;
    case '@':
      return TypedLine::kScore;
    case '?':
      return TypedLine::kHint;
    default:
      return TypedLine::kAnswer;
  }
}

}  // namespace volandra
