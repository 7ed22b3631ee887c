// The key decoder on any terminal bytes: fed at once and fed in pieces of the size the first byte
// gives, it must give the same keys, each one a CP437 character or "\0" and a scan code, and keep
// nothing once the input has paused. The second byte's low bit picks the single-byte decoder.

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

  volandra::KeyDecoder pieces = MakeDecoder(single_byte);
  std::vector<std::string> piece_keys;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    pieces.Feed(bytes.substr(at, piece));
    Take(pieces, false, piece_keys);
  }
  Take(pieces, true, piece_keys);

  if (whole_keys != piece_keys || whole.Unfinished() || pieces.Unfinished()) std::abort();
  return 0;
}
