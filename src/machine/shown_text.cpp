/*
 * Steps through byte strings one UTF-8 character at a time, either to quote a name so that a
 * terminal shows its control codes instead of obeying them, or to count the columns a text takes.
 * Both uses rest on DecodeAt, which reports a length of at least one even for invalid bytes, so
 * the loops always advance.
 */
#include "machine/shown_text.h"

#include <cstdint>

namespace volandra {
namespace {

// The defaults are the answer for an invalid byte: code 0, one byte long, not valid.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 1;
  bool valid = false;
};

// The UTF-8 character at the start of `text` (not empty); an invalid one is one byte long.
Decoded DecodeAt(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code = 0;
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 only codes past
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return {};
    // Each further byte adds six bits: E2 95 90 goes from 0x2 to 0x95 to 0x2550.
    code = (code << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {};
  return {code, length, true};
}

// C0, DEL and C1: the codes a terminal acts on instead of showing.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool Prints(const Decoded& decoded) {
  return decoded.valid && !IsControl(decoded.code);
}

// Characters that take no column of their own, zero-width space and joiners included.
bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200B || c == 0x200C || c == 0x200D;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

void AppendEscaped(std::string& out, std::uint8_t byte) {
  constexpr std::string_view kLetters = "abtnvfr";  // \a is 7, \r is 13
  if (byte >= 7 && byte <= 13) {
    out += '\\';
    out += kLetters[byte - 7];
    return;
  }
  out += '\\';
  // Three octal digits, padded with zeros: 0x1B becomes \033.
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

}  // namespace

// A name that prints throughout, the empty one included, comes back unquoted. Otherwise it is
// written in shell quoting: a, ESC, b becomes 'a'$'\033''b'.
std::string ShownName(std::string_view name) {
  bool all_print = true;
  for (std::size_t at = 0; at < name.size() && all_print;) {
    const Decoded decoded = DecodeAt(name.substr(at));
    all_print = Prints(decoded);
    at += decoded.length;
  }
  if (all_print) return std::string(name);
  // Runs of printing characters in '...', runs of the others in $'...'.
  std::string shown;
  // At most one of the two is true, and it tells which kind of quote is open.
  bool in_escapes = false;
  bool in_quotes = false;
  for (std::size_t at = 0; at < name.size();) {
    const Decoded decoded = DecodeAt(name.substr(at));
    if (Prints(decoded)) {
      if (in_escapes) shown += '\'';
      in_escapes = false;
      if (!in_quotes) shown += '\'';
      in_quotes = true;
      if (name[at] == '\'') {
        // Nothing can be escaped inside '...', so this closes the quotes, adds an escaped quote
        // and opens them again.
        shown += "'\\''";
      } else {
        shown.append(name.substr(at, decoded.length));
      }
    } else {
      if (in_quotes) shown += '\'';
      in_quotes = false;
      if (!in_escapes) shown += "$'";
      in_escapes = true;
      // Escapes are per byte, so the two-byte control U+0085 becomes \302\205.
      for (const char byte : name.substr(at, decoded.length)) {
        AppendEscaped(shown, static_cast<std::uint8_t>(byte));
      }
    }
    at += decoded.length;
  }
  // Only a name with something to escape gets here, so a quote is open and needs closing.
  shown += '\'';
  return shown;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeAt(text.substr(at));
    // An invalid byte has code 0 and counts as one column. An e followed by U+0301 also counts
    // one, a Chinese character two.
    if (!decoded.valid || !IsCombining(decoded.code)) width += IsWide(decoded.code) ? 2 : 1;
    at += decoded.length;
  }
  return width;
}

}  // namespace volandra
