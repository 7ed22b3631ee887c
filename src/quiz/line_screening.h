#pragma once
// What a line typed at a quiz question asks for, before any answer is judged.

#include <string_view>

namespace volandra {

enum class TypedLine {
  kReadAgain,    // empty, or beginning with a blank
  kPunctuation,  // holds a full stop or a comma
  kLeave,        // ends in "/" or ESC
  kScore,        // ends in "@"
  kHint,         // ends in "?"
  kAnswer,
};

TypedLine ScreenTypedLine(std::string_view line);

}  // namespace volandra
