/*
 * Builds an XML document in one string, where the stack of open element names sets each tag's
 * indent and supplies the name that Close writes.
 */
#include "exams/xml_writer.h"

namespace volandra {

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  // A single pass, so that the ampersand of an added entity is not escaped again.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

XmlWriter::XmlWriter() : out_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

// Leaves the tag unfinished; the caller adds its end.
void XmlWriter::StartTag(std::string_view name, XmlAttributes attributes) {
  out_.append(2 * open_.size(), ' ');
  out_ += '<';
  out_ += name;
  for (const auto& [attribute, value] : attributes) {
    out_ += ' ';
    out_ += attribute;
    out_ += "=\"" + XmlEscaped(value) + '"';
  }
}

void XmlWriter::Open(std::string_view name, XmlAttributes attributes) {
  StartTag(name, attributes);
  out_ += ">\n";
  // Pushed after the tag is written, so that only what follows is indented deeper.
  open_.emplace_back(name);
}

// Needs an open element. With two open, the end tag gets 2 * (2 - 1) = 2 blanks, level with its
// start tag.
void XmlWriter::Close() {
  out_.append(2 * (open_.size() - 1), ' ');
  out_ += "</" + open_.back() + ">\n";
  open_.pop_back();
}

void XmlWriter::Element(std::string_view name, std::string_view text, XmlAttributes attributes) {
  if (text.empty()) return Empty(name, attributes);
  StartTag(name, attributes);
  out_ += '>' + XmlEscaped(text) + "</" + std::string(name) + ">\n";
}

void XmlWriter::Empty(std::string_view name, XmlAttributes attributes) {
  StartTag(name, attributes);
  out_ += "/>\n";
}

}  // namespace volandra
