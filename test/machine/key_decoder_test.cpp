#include "machine/key_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "machine/terminal.h"
#include "support/scripted_machine.h"

namespace volandra {
namespace {

// All keys from the bytes, first while more input could come, then after a pause.
std::vector<std::string> Keys(KeyDecoder& decoder, std::string_view bytes) {
  decoder.Feed(bytes);
  std::vector<std::string> keys;
  while (auto key = decoder.NextKey(false)) keys.push_back(*key);
  while (auto key = decoder.NextKey(true)) keys.push_back(*key);
  return keys;
}

std::string Hex(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) {
    text += '[';
    for (char c : key) text += std::to_string(static_cast<unsigned char>(c)) + ' ';
    text += ']';
  }
  return text;
}

TEST(KeyDecoder, TerminalBytesBecomePcKeys) {
  const std::string esc(1, '\x1B');
  struct Case {
    std::string_view bytes;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"a", {"a"}},
      {"ab", {"a", "b"}},
      {"\r", {"\r"}},
      {"\n", {"\n"}},
      {"\t", {"\t"}},
      {"\x7F", {"\b"}},
      {"\b", {"\b"}},
      {std::string_view("\0", 1), {ExtendedKey(3)}},
      {"\x1B", {esc}},
      {"\x1B\x1B", {esc, esc}},
      {"\x1B[A", {ExtendedKey(kScanUp)}},
      {"\x1BOA", {ExtendedKey(kScanUp)}},
      {"\x1B[1;5A", {ExtendedKey(kScanUp)}},
      {"\x1B[B", {ExtendedKey(kScanDown)}},
      {"\x1B[D", {ExtendedKey(kScanLeft)}},
      {"\x1BOC", {ExtendedKey(kScanRight)}},
      {"\x1B[H", {ExtendedKey(kScanHome)}},
      {"\x1B[1~", {ExtendedKey(kScanHome)}},
      {"\x1BOF", {ExtendedKey(kScanEnd)}},
      {"\x1B[4~", {ExtendedKey(kScanEnd)}},
      {"\x1B[5~", {ExtendedKey(kScanPgUp)}},
      {"\x1B[6~", {ExtendedKey(kScanPgDn)}},
      {"\x1B[2~", {ExtendedKey(kScanInsert)}},
      {"\x1B[3~", {ExtendedKey(kScanDelete)}},
      {"\x1BOP", {ExtendedKey(kScanF1)}},
      {"\x1B[11~", {ExtendedKey(kScanF1)}},
      {"\x1B[[A", {ExtendedKey(kScanF1)}},
      {"\x1BOS", {ExtendedKey(62)}},
      {"\x1B[15~", {ExtendedKey(63)}},
      {"\x1B[17~", {ExtendedKey(64)}},
      {"\x1B[21~", {ExtendedKey(kScanF10)}},
      {"\x1B[23~", {ExtendedKey(kScanF11)}},
      {"\x1B[24~", {ExtendedKey(kScanF12)}},
      {"\x1B[Z", {ExtendedKey(15)}},
      {"\x1BOM", {"\r"}},
      {"\x1BOq", {"1"}},
      {"\x1Bx", {ExtendedKey(45)}},          // Alt+X
      {"\x1B[200~hi\x1B[201~", {"h", "i"}},  // pasted text, its brackets dropped
      {"\x1B[", {esc, "["}},                 // typed, not a sequence
      {"\x1B[A\x1B[B", {ExtendedKey(kScanUp), ExtendedKey(kScanDown)}},
      {"\x1B[1\x02", {"\x02"}},  // a broken sequence is dropped, the byte after it read
      {"\xC3\xA9", {"\x82"}},    // e acute
      {"\xE2\x98\xBA", {"\x01"}},
      {"\xE2\x96\x88", {"\xDB"}},
      {"\xE4\xB8\xAD", {}},  // no CP437 code
      {"\xFF"
       "a",
       {"a"}},
      {"\xC3"
       "a",
       {"a"}},               // cut-off character
      {"\xC0\x81", {}},      // overlong form
      {"\xED\xA0\x80", {}},  // surrogate
  };
  for (const Case& c : cases) {
    KeyDecoder decoder;
    EXPECT_EQ(Hex(Keys(decoder, c.bytes)), Hex(c.keys)) << "bytes " << Hex({std::string(c.bytes)});
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Feed("\x1B");
  EXPECT_EQ(decoder.NextKey(false), std::nullopt);
  EXPECT_TRUE(decoder.Unfinished());
  decoder.Feed("[");
  EXPECT_EQ(decoder.NextKey(false), std::nullopt);
  decoder.Feed("6~x\xE2\x99");
  EXPECT_EQ(decoder.NextKey(false), ExtendedKey(kScanPgDn));
  EXPECT_EQ(decoder.NextKey(false), "x");
  EXPECT_EQ(decoder.NextKey(false), std::nullopt);
  decoder.Feed("\xA6");
  EXPECT_EQ(decoder.NextKey(false), "\x04");
  EXPECT_FALSE(decoder.Unfinished());
}

// A sequence too long for a key is dropped whole, to its last byte, however its bytes come: at
// once or one by one (the key_decoder fuzzer once found the two cut differently). What follows
// it is read as typed.
TEST(KeyDecoder, ASequenceTooLongForAKeyIsDroppedWholeHoweverItsBytesCome) {
  std::string modifiers;
  for (int i = 0; i < 17; ++i) modifiers += "1;";
  struct Case {
    std::string bytes;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"\x1B[" + modifiers + "5~Delaware", {"D", "e", "l", "a", "w", "a", "r", "e"}},
      {"\x1B[1" + std::string(40, ':') + "5~x", {"x"}},
      {"\x1BO" + std::string(40, '1') + "Px", {"x"}},
      // Broken off by the next key's ESC, which is read afresh.
      {"\x1B[" + modifiers + "\x1B[A", {ExtendedKey(kScanUp)}},
      // Just short enough to be read as the key it is.
      {"\x1B[" + std::string(29, '1') + "A", {ExtendedKey(kScanUp)}},
  };
  for (const Case& c : cases) {
    KeyDecoder whole;
    EXPECT_EQ(Hex(Keys(whole, c.bytes)), Hex(c.keys)) << c.bytes.substr(1);
    KeyDecoder pieces;
    std::vector<std::string> one_by_one;
    for (const char b : c.bytes) {
      pieces.Feed(std::string(1, b));
      while (std::optional<std::string> key = pieces.NextKey(false)) one_by_one.push_back(*key);
    }
    EXPECT_EQ(Hex(one_by_one), Hex(c.keys)) << c.bytes.substr(1);
  }
}

// The rest of a long sequence that never ends is over once the input pauses: the keys typed after
// the pause are keys.
TEST(KeyDecoder, ALongSequenceCutOffByAPauseTakesNoKeyTypedAfterIt) {
  KeyDecoder decoder;
  decoder.Feed("\x1B[" + std::string(40, '1'));
  EXPECT_EQ(decoder.NextKey(false), std::nullopt);
  EXPECT_TRUE(decoder.Unfinished());
  EXPECT_EQ(decoder.NextKey(true), std::nullopt);
  EXPECT_FALSE(decoder.Unfinished());
  EXPECT_EQ(Hex(Keys(decoder, "Ok")), Hex({"O", "k"}));
}

// Sets LC_CTYPE to the Turkish locale; where the system has none, one made in `folder`.
bool UseTurkishLocale(const std::filesystem::path& folder) {
  if (std::setlocale(LC_CTYPE, "tr_TR.UTF-8") != nullptr) return true;
  const std::string make =
      "localedef -i tr_TR -f UTF-8 " + (folder / "tr_TR.UTF-8").string() + " >/dev/null 2>&1";
  if (std::system(make.c_str()) == -1) return false;
  setenv("LOCPATH", folder.c_str(), 1);
  const bool set = std::setlocale(LC_CTYPE, "tr_TR.UTF-8") != nullptr;
  unsetenv("LOCPATH");
  return set;
}

// Alt and a letter folds case by ASCII, whatever the locale: the C library of a Turkish locale
// does not lower "I".
TEST(KeyDecoder, AltWithShiftIsTheLettersKeyUnderATurkishLocale) {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  const TemporaryFolder folder;
  if (!UseTurkishLocale(folder.path())) GTEST_SKIP() << "no tr_TR.UTF-8 locale";
  KeyDecoder decoder;
  const std::vector<std::string> keys = Keys(decoder, "\x1BI\x1Bi\x1BQ");
  std::setlocale(LC_CTYPE, before.c_str());
  EXPECT_EQ(Hex(keys), Hex({ExtendedKey(23), ExtendedKey(23), ExtendedKey(16)}));
}

TEST(KeyDecoder, SingleByteLocale) {
  std::array<char32_t, 128> latin1{};
  for (int i = 0; i < 128; ++i)
    latin1[static_cast<std::size_t>(i)] = static_cast<char32_t>(128 + i);
  KeyDecoder decoder(latin1);
  EXPECT_EQ(Hex(Keys(decoder, "\xE9\xFC\xA4z")), Hex({"\x82", "\x81", "z"}));
}

}  // namespace
}  // namespace volandra
