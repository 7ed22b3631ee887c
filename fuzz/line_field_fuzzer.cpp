// ReadLine's field rules and the number reading that the entries go through, on any bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/key_input.h"
#include "console/string_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const std::string field = volandra::LineField(line);
  // The field is always a piece of the line: never longer, never made up.
  if (field.size() > line.size() || line.find(field) == std::string_view::npos) std::abort();
  const std::size_t first = line.find_first_not_of(" \t\n");
  const bool quoted = first != std::string_view::npos && line[first] == '"';
  if (quoted ? field.find('"') != std::string::npos : field.find(',') != std::string::npos) {
    std::abort();
  }
  for (const std::string_view text : {std::string_view(field), line}) {
    const double value = volandra::NumericValue(text);
    if (std::isnan(value)) std::abort();
  }
  return 0;
}
