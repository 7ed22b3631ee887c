#pragma once
// Test files come from teachers' editors: UTF-8 today, code page 437 from older ones. Inside the
// program all text is CP437.

#include <string>
#include <string_view>

namespace volandra {

// A valid UTF-8 line becomes CP437 (characters CP437 lacks become "?"); any other line is taken
// to be CP437 already. In both, the control codes that the console would act on (the bell, line
// and page moves) become "?" too.
std::string FileTextToCp437(std::string_view line);

}  // namespace volandra
