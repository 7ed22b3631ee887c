#include "machine/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/terminal.h"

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

// Found by the key_decoder fuzzer: a sequence too long to be a key was dropped when it came in
// pieces, but taken as a key when it came in one read.
TEST(KeyDecoder, ASequenceTooLongForAKeyIsCutTheSameHoweverItsBytesCome) {
  const std::string bytes = "\x1B[1" + std::string(40, ':') + "5~x";
  KeyDecoder whole;
  const std::vector<std::string> at_once = Keys(whole, bytes);
  KeyDecoder pieces;
  std::vector<std::string> one_by_one;
  for (const char c : bytes) {
    pieces.Feed(std::string(1, c));
    while (std::optional<std::string> key = pieces.NextKey(false)) one_by_one.push_back(*key);
  }
  EXPECT_EQ(Hex(at_once), Hex(one_by_one));
  // The first 33 bytes are dropped; what follows them is read as typed.
  std::vector<std::string> typed(10, ":");
  typed.insert(typed.end(), {"5", "~", "x"});
  EXPECT_EQ(Hex(at_once), Hex(typed));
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
