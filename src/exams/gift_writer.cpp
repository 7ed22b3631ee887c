/*
 * Builds the GIFT text in one string: the category line, then for each question an empty line, its
 * text and its answers in braces. The first choice is taken as the right one.
 */
#include "exams/gift_writer.h"

#include <string_view>

namespace volandra {
namespace {

// GIFT's marks, each taken as text after a backslash.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view("\\~=#{}:").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

std::string GiftText(const ExportedTest& test) {
  std::string text = "$CATEGORY: " + CategoryName(test.title) + "\n";
  for (const ExportedQuestion& question : test.questions) {
    text += "\n";
    for (std::size_t i = 0; i < question.lines.size(); ++i) {
      // The mark is added outside Escaped, so its backslash stays single, while a backslash of the
      // text itself is doubled.
      if (i > 0) text += "\\n";
      text += Escaped(question.lines[i]);
    }
    text += " {\n";
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
      text += i == 0 ? "\t=" : "\t~";
      text += Escaped(question.choices[i]) + "\n";
    }
    text += "}\n";
  }
  return text;
}

}  // namespace volandra
