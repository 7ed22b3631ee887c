#pragma once
// A small XML writer for the question banks' formats: UTF-8, one element a line, indented by
// two blanks a level, text and attribute values escaped.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volandra {

using XmlAttributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

class XmlWriter {
 public:
  // Starts with the XML declaration.
  XmlWriter();

  // <name a="v"> on a line of its own; what follows is inside it until Close.
  void Open(std::string_view name, XmlAttributes attributes = {});
  void Close();
  // <name a="v">text</name>, or <name a="v"/> without text.
  void Element(std::string_view name, std::string_view text, XmlAttributes attributes = {});
  void Empty(std::string_view name, XmlAttributes attributes = {});

  // The document; every element opened must have been closed.
  std::string Take() { return std::move(out_); }

 private:
  void StartTag(std::string_view name, XmlAttributes attributes);

  std::string out_;
  std::vector<std::string> open_;
};

// The text with &, <, > and " as entities.
std::string XmlEscaped(std::string_view text);

}  // namespace volandra
