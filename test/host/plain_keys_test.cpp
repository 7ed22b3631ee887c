#include "host/plain_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/options.h"
#include "machine/terminal.h"

namespace volandra {
namespace {

const std::string kEnter = "\r";

std::string Shown(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) {
    text += '[';
    for (const char c : key) text += std::to_string(static_cast<unsigned char>(c)) + ' ';
    text += ']';
  }
  return text;
}

TEST(PlainKeysTest, ALineIsTheKeysOfAnEntryOrOneKeyOrANamedKey) {
  struct Case {
    std::string line;
    bool line_entry;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"Dover", true, {"D", "o", "v", "e", "r", kEnter}},
      {"Dover\r", true, {"D", "o", "v", "e", "r", kEnter}},  // a line from a CR LF file
      {"", true, {kEnter}},
      {"St Paul", true, {"S", "t", " ", "P", "a", "u", "l", kEnter}},
      {"Y", false, {"Y"}},
      {"yes", false, {"y"}},
      {"", false, {kEnter}},
      {" ", false, {" "}},
      {"\xC3\xA9t\xC3\xA9", true, {"\x82", "t", "\x82", kEnter}},  // UTF-8 typed, CP437 keys
      {"\xC3\xA9", false, {"\x82"}},
      {"\xFF", false, {}},  // no character: no key, not Enter
      {"\xFF", true, {kEnter}},
      {"{esc}", true, {"\x1B"}},
      {"{ESC}", false, {"\x1B"}},
      {"  {enter}  ", true, {kEnter}},
      {"{f1}", false, {ExtendedKey(kScanF1)}},
      {"{F10}", true, {ExtendedKey(kScanF10)}},
      {"{f11}", false, {ExtendedKey(kScanF11)}},
      {"{f12}", false, {ExtendedKey(kScanF12)}},
      {"{up}", false, {ExtendedKey(kScanUp)}},
      {"{down}", false, {ExtendedKey(kScanDown)}},
      {"{left}", false, {ExtendedKey(kScanLeft)}},
      {"{right}", false, {ExtendedKey(kScanRight)}},
      {"{pgup}", false, {ExtendedKey(kScanPgUp)}},
      {"{PgDn}", false, {ExtendedKey(kScanPgDn)}},
      {"{home}", false, {ExtendedKey(kScanHome)}},
      {"{end}", false, {ExtendedKey(kScanEnd)}},
      {"{ins}", false, {ExtendedKey(kScanInsert)}},
      {"{del}", false, {ExtendedKey(kScanDelete)}},
      // Not a named key on a line of its own: typed as it stands.
      {"{f13}", false, {"{"}},
      {"{esc} x", true, {"{", "e", "s", "c", "}", " ", "x", kEnter}},
      {"{}", true, {"{", "}", kEnter}},
      // A terminal's own key sequence in the line is that key, as at the screens.
      {"\x1B[A", false, {ExtendedKey(kScanUp)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(KeysOfLine(c.line, c.line_entry, KeyDecoder())), Shown(c.keys))
        << c.line << (c.line_entry ? " (line entry)" : " (one key)");
  }
}

TEST(PlainKeysTest, ALineInASingleByteLocale) {
  std::array<char32_t, 128> latin1{};
  for (std::size_t i = 0; i < latin1.size(); ++i) latin1[i] = static_cast<char32_t>(128 + i);
  EXPECT_EQ(Shown(KeysOfLine("\xE9t\xE9", true, KeyDecoder(latin1))),
            Shown({"\x82", "t", "\x82", kEnter}));
}

// --help names each key the line mode knows by name, and each of them is a key.
TEST(PlainKeysTest, TheHelpListsTheNamedKeys) {
  const std::string help = UsageText();
  std::vector<std::string> names;
  for (std::size_t at = help.find('{'); at != std::string::npos; at = help.find('{', at + 1)) {
    names.push_back(help.substr(at, help.find('}', at) - at + 1));
  }
  EXPECT_NE(help.find("{f1}..{f12}"), std::string::npos);
  for (int f = 2; f <= 11; ++f) names.push_back("{f" + std::to_string(f) + "}");
  EXPECT_EQ(names.size(), 24u) << help;
  for (const std::string& name : names) {
    const std::vector<std::string> keys = KeysOfLine(name, true, KeyDecoder());
    EXPECT_EQ(keys.size(), 1u) << name;
  }
}

}  // namespace
}  // namespace volandra
