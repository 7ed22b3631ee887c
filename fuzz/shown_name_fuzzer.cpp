// ShownName and DisplayWidth on any bytes: what is shown never holds a byte a terminal acts on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "machine/shown_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const std::string shown = volandra::ShownName(name);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto byte = static_cast<unsigned char>(shown[i]);
    if (byte < 0x20 || byte == 0x7F) std::abort();
    // C1 controls, as UTF-8.
    if (byte == 0xC2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) < 0xA0) {
      std::abort();
    }
  }
  // What is shown shows as it is, and a name that needs no quoting is left alone.
  if (volandra::ShownName(shown) != shown) std::abort();
  if (shown != name && shown.front() != '\'' && !shown.starts_with("$'")) std::abort();
  if (volandra::DisplayWidth(shown) > 2 * shown.size()) std::abort();
  return 0;
}
