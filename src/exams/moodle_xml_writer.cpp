/*
 * Writes the quiz from the outside in: a category entry, then one entry per question, each Open
 * matched by a Close before the next entry starts. TextIn serves the parts whose text stands in a
 * `text` element of its own.
 */
#include "exams/moodle_xml_writer.h"

#include "console/string_helpers.h"
#include "exams/xml_writer.h"

namespace volandra {
namespace {

void TextIn(XmlWriter& xml, std::string_view name, std::string_view text,
            XmlAttributes attributes = {}) {
  xml.Open(name, attributes);
  xml.Element("text", text);
  xml.Close();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

std::string MoodleXmlText(const ExportedTest& test) {
  XmlWriter xml;
  xml.Open("quiz");
  xml.Open("question", {{"type", "category"}});
  TextIn(xml, "category", "$course$/" + CategoryName(test.title));
  xml.Close();
  for (std::size_t q = 0; q < test.questions.size(); ++q) {
    const ExportedQuestion& question = test.questions[q];
    xml.Open("question", {{"type", "multichoice"}});
    // The test's questions carry no names, so each is named by its place, counted from 1.
    TextIn(xml, "name", "Question " + NumberText(static_cast<long>(q) + 1));
    TextIn(xml, "questiontext", Joined(question.lines), {{"format", "plain_text"}});
    xml.Element("defaultgrade", "1");
    xml.Element("single", "true");
    xml.Element("shuffleanswers", "true");
    xml.Element("answernumbering", "abc");
    for (std::size_t c = 0; c < question.choices.size(); ++c) {
      // The full fraction goes to the first choice, so the right answer must come first in
      // `choices`.
      TextIn(xml, "answer", question.choices[c],
             {{"fraction", c == 0 ? "100" : "0"}, {"format", "plain_text"}});
    }
    xml.Close();
  }
  xml.Close();
  return xml.Take();
}

}  // namespace volandra
