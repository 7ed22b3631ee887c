// The key decoder on any terminal bytes: fed at once and fed in pieces of the size the first byte
// gives, it must give the same keys, each one a CP437 character or "\0" and a scan code, and keep
// nothing once the input has paused; a sequence too long to be a key, put before the bytes, must
// change none of their keys. The second byte's low bit picks the single-byte decoder.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/key_decoder.h"

namespace {

volandra::KeyDecoder MakeDecoder(bool single_byte) {
  if (!single_byte) return volandra::KeyDecoder();
  std::array<char32_t, 128> latin1{};
  for (std::size_t i = 0; i < latin1.size(); ++i) latin1[i] = static_cast<char32_t>(128 + i);
  return volandra::KeyDecoder(latin1);
}

void Take(volandra::KeyDecoder& decoder, bool paused, std::vector<std::string>& keys) {
  while (std::optional<std::string> key = decoder.NextKey(paused)) {
    const bool well_formed = key->size() == 1 || (key->size() == 2 && (*key)[0] == '\0');
    if (!well_formed) std::abort();
    keys.push_back(*key);
  }
}

// The keys of the bytes fed in pieces, taken after each piece and then after a pause.
std::vector<std::string> InPieces(volandra::KeyDecoder decoder, std::string_view bytes,
                                  std::size_t piece) {
  std::vector<std::string> keys;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.Feed(bytes.substr(at, piece));
    Take(decoder, false, keys);
  }
  Take(decoder, true, keys);
  if (decoder.Unfinished()) std::abort();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t piece = data[0] % 8 + 1;
  const bool single_byte = (data[1] & 1) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  volandra::KeyDecoder whole = MakeDecoder(single_byte);
  std::vector<std::string> whole_keys;
  whole.Feed(bytes);
  Take(whole, false, whole_keys);
  Take(whole, true, whole_keys);

  const std::vector<std::string> piece_keys = InPieces(MakeDecoder(single_byte), bytes, piece);
  const std::string after_noise = "\x1B[" + std::string(40, '1') + ";5~" + std::string(bytes);
  const std::vector<std::string> noise_keys =
      InPieces(MakeDecoder(single_byte), after_noise, piece);

  if (whole_keys != piece_keys || whole_keys != noise_keys || whole.Unfinished()) std::abort();
  return 0;
}
