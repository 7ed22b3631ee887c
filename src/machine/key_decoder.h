#pragma once
// Turns the bytes a terminal sends for key presses into the PC's key texts: CP437 characters
// for ordinary keys, "\0" + scan code for cursor, editing and function keys.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace volandra {

class KeyDecoder {
 public:
  // UTF-8 input; typed characters without a CP437 code are dropped.
  KeyDecoder() = default;
  // Single-byte input: the Unicode character of each byte 128 to 255 (0 where there is none).
  explicit KeyDecoder(const std::array<char32_t, 128>& high_bytes);

  void Feed(std::string_view bytes);

  // The next key from the bytes fed so far, or nothing until more bytes arrive. With
  // `input_paused` (no byte for a while), an unfinished sequence is taken as typed: a lone ESC
  // is the ESC key.
  std::optional<std::string> NextKey(bool input_paused);

  // True while the bytes fed end in the middle of a sequence.
  bool Unfinished() const { return !pending_.empty() || dropping_.has_value(); }

 private:
  // Each returns the length of the sequence at the front of pending_ and sets *key to its key
  // (left empty for a sequence that means nothing to the PC), or 0 when the sequence is unfinished.
  // A sequence too long for a key is dropped in part, and dropping_ says the rest goes too.
  std::size_t DecodeEscape(std::string* key);
  std::size_t DecodeCharacter(std::string* key) const;
  // Drops what has come of the rest of a sequence too long for a key.
  void DropRestOfSequence();

  std::string pending_;
  // The kind ('[' or 'O') of the sequence whose rest is being dropped.
  std::optional<char> dropping_;
  std::optional<std::array<char32_t, 128>> high_bytes_;
};

}  // namespace volandra
