// The line mode's keys of a typed line, on any bytes: the first byte picks a line entry or a
// question of one key and the single-byte decoder. The keys must be well formed, a line entry must
// end in Enter and hold no other Enter before it unless typed, and a question of one key gets one
// key at the most.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/plain_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool line_entry = (data[0] & 1) != 0;
  const bool single_byte = (data[0] & 2) != 0;
  std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  // A line never holds its line end.
  line = line.substr(0, line.find('\n'));

  volandra::KeyDecoder decoder;
  if (single_byte) {
    std::array<char32_t, 128> latin1{};
    for (std::size_t i = 0; i < latin1.size(); ++i) latin1[i] = static_cast<char32_t>(128 + i);
    decoder = volandra::KeyDecoder(latin1);
  }
  const std::vector<std::string> keys = volandra::KeysOfLine(line, line_entry, decoder);
  for (const std::string& key : keys) {
    const bool well_formed = key.size() == 1 || (key.size() == 2 && key[0] == '\0');
    if (!well_formed) std::abort();
  }
  if (!line_entry && keys.size() > 1) std::abort();
  if (line_entry && (keys.empty() || (keys.size() > 1 && keys.back() != "\r"))) std::abort();
  // The keys of a line entry are those of its characters: never more than its bytes and Enter.
  if (keys.size() > line.size() + 1) std::abort();
  return 0;
}
