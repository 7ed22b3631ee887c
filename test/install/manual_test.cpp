// The manual page is lint clean and documents exactly the options that --help lists.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "support/command_output.h"

namespace volandra {
namespace {

const std::string kPage = VOLANDRA_SOURCE_DIR "/docs/volandra.6";

// The page as a reader sees it: overstrike emphasis taken out, alternatives written "a|b".
std::string RenderedPage() {
  int status = -1;
  const std::string rendered = CommandOutput("mandoc -T ascii '" + kPage + "'", status);
  EXPECT_EQ(status, 0);
  std::string plain;
  for (char c : rendered) {
    if (c == '\b') {
      if (!plain.empty()) plain.pop_back();
    } else {
      plain += c;
    }
  }
  for (std::size_t at; (at = plain.find(" | ")) != std::string::npos;) plain.replace(at, 3, "|");
  return plain;
}

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsFormCharacter(char c) {
  return IsLower(c) || (c >= 'A' && c <= 'Z') || c == ':' || c == '|';
}

// Each option named in the text ("--name" not inside a longer word), with the value forms it is
// shown with ("=a|b", or "" for none).
std::map<std::string, std::set<std::string>> OptionsIn(const std::string& text) {
  std::map<std::string, std::set<std::string>> options;
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 1)) {
    const char before = at == 0 ? ' ' : text[at - 1];
    if (before == '-' || IsFormCharacter(before)) continue;
    std::size_t end = at + 2;
    while (end < text.size() && IsLower(text[end])) ++end;
    if (end == at + 2) continue;
    std::size_t form_end = end;
    if (form_end < text.size() && text[form_end] == '=') {
      ++form_end;
      while (form_end < text.size() && IsFormCharacter(text[form_end])) ++form_end;
    }
    options[text.substr(at, end - at)].insert(text.substr(end, form_end - end));
  }
  return options;
}

TEST(ManualTest, PageIsLintClean) {
  int status = -1;
  const std::string warnings = CommandOutput("mandoc -T lint '" + kPage + "' 2>&1", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(warnings, "");
}

using OptionForms = std::map<std::string, std::set<std::string>>;

// Every option of `from` is also in `to`, with every value form `from` shows when `with_forms`.
void ExpectCovered(const OptionForms& from, const OptionForms& to, const std::string& missing_in,
                   bool with_forms) {
  for (const auto& [name, forms] : from) {
    const auto found = to.find(name);
    if (found == to.end()) {
      ADD_FAILURE() << name << " is missing from " << missing_in;
      continue;
    }
    for (const std::string& form : forms) {
      if (form.empty() || !with_forms) continue;
      EXPECT_TRUE(found->second.contains(form)) << name << form << ", " << missing_in;
    }
  }
}

TEST(ManualTest, HelpAndPageNameTheSameOptions) {
  int status = -1;
  const OptionForms in_help = OptionsIn(CommandOutput(VOLANDRA_BINARY " --help", status));
  EXPECT_EQ(status, 0);
  const OptionForms in_page = OptionsIn(RenderedPage());
  ASSERT_GE(in_help.size(), 5u);
#if defined(VOLANDRA_WITH_ALSA) && defined(VOLANDRA_WITH_CUPS)
  ExpectCovered(in_help, in_page, "the page", true);
#else
  // A build without some part lists fewer value forms than the page, which describes them all.
  ExpectCovered(in_help, in_page, "the page", false);
#endif
  // The page's examples use single values of the forms.
  ExpectCovered(in_page, in_help, "--help", false);
}

// Each mended fact of the built-in data is listed, with what was handed down.
TEST(ManualTest, DataMendsNameEveryMend) {
  const std::string page = RenderedPage();
  const std::size_t begin = page.find("DATA MENDS");
  const std::size_t end = page.find("ENVIRONMENT", begin);
  ASSERT_NE(begin, std::string::npos);
  std::string section = page.substr(begin, end - begin);
  for (std::size_t at; (at = section.find_first_of("\n\t")) != std::string::npos;) {
    section[at] = ' ';
  }
  for (std::size_t at; (at = section.find("  ")) != std::string::npos;) section.erase(at, 1);
  for (const char* mend :
       {"Virginia ratified on 06/25/1788", "New York on 07/26/1788", "Juneau's of 1880",
        "`Bismarck' (handed down as `Bismark')", "`Palo Verde' (handed down as `Poloverde')"}) {
    EXPECT_NE(section.find(mend), std::string::npos) << mend << "\n" << section;
  }
}

}  // namespace
}  // namespace volandra
