#pragma once
// Test files come from teachers' editors: UTF-8 today, code page 437 from older ones. Inside the
// program all text is CP437.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volandra {

// A valid UTF-8 line becomes CP437 (characters CP437 lacks become "?"); any other line is taken
// to be CP437 already. In both, the control codes that the console would act on (the bell, line
// and page moves) become "?" too.
std::string FileTextToCp437(std::string_view line);
// The same into `text`, whose room is kept from line to line.
void FileTextToCp437(std::string_view line, std::string& text);

// True when every byte is printable ASCII (blank to tilde, or DEL), which both readings keep as
// it is.
bool IsPlainText(std::string_view line);

// The code points of a valid UTF-8 text; nothing for any other text.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);

// The code point in UTF-8.
std::string Utf8Of(char32_t code_point);

// Each tab becomes blanks up to the next multiple of 8 columns of the text, so that a line shows
// alike on the screen, on paper and in exam files.
std::string ExpandTabs(std::string_view text);

}  // namespace volandra
