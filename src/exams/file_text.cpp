#include "exams/file_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "machine/cp437.h"

namespace volandra {

namespace {

// Calls `take` with each code point of a valid UTF-8 text; false, having stopped, at the first
// byte that breaks it.
template <typename Take>
bool ForEachCodePoint(std::string_view text, Take take) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length;
    char32_t code_point;
    char32_t lowest;
    if (lead < 0x80) {
      length = 1, code_point = lead, lowest = 0;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, code_point = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code_point = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code_point = lead & 0x07, lowest = 0x10000;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code_point = (code_point << 6) | (next & 0x3F);
    }
    if (code_point < lowest || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
      return false;
    }
    take(code_point);
    i += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace

std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> code_points;
  if (!ForEachCodePoint(text, [&](char32_t code_point) { code_points.push_back(code_point); })) {
    return std::nullopt;
  }
  return code_points;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

namespace {

// ASCII stays as it is. Glyphs that code page 437 keeps among its control codes (such as the
// bullet, code 7) become "?" too, so that text from a file never rings or moves the cursor.
char Cp437Code(char32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  const std::optional<std::uint8_t> code = Cp437FromUnicode(code_point);
  return code && *code >= 0x20 ? static_cast<char>(*code) : '?';
}

// The codes that the console acts on instead of showing them (the bell, line and page moves);
// a tab stays, to be trimmed or expanded.
bool IsConsoleControl(char code) {
  return code == 7 || (code >= 10 && code <= 13) || (code >= 28 && code <= 31);
}

}  // namespace

bool IsPlainText(std::string_view line) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  // Eight bytes at a time: a byte below the blank borrows into its high bit, one above 127 has
  // it set. A borrow can mark a byte above the blank too, but only next to one below it.
  const auto plain = [&](std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + at, 8);
    return (((word - kBlanks) | word) & kHighBits) == 0;
  };
  if (line.size() < 8) {
    return std::all_of(line.begin(), line.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80;
    });
  }
  for (std::size_t at = 0; at + 8 < line.size(); at += 8) {
    if (!plain(at)) return false;
  }
  // The last eight bytes, which may overlap the ones before.
  return plain(line.size() - 8);
}

void FileTextToCp437(std::string_view line, std::string& text) {
  if (IsPlainText(line)) {
    text.assign(line);
    return;
  }
  // Read as UTF-8 when it is valid UTF-8 throughout, else as CP437 already.
  text.clear();
  if (!ForEachCodePoint(line, [&text](char32_t code_point) { text += Cp437Code(code_point); })) {
    text.assign(line);
  }
  for (char& code : text) {
    if (IsConsoleControl(code)) code = '?';
  }
}

std::string FileTextToCp437(std::string_view line) {
  std::string text;
  FileTextToCp437(line, text);
  return text;
}

std::string ExpandTabs(std::string_view text) {
  std::string expanded;
  for (const char c : text) {
    if (c == '\t') {
      expanded.append(8 - expanded.size() % 8, ' ');
    } else {
      expanded += c;
    }
  }
  return expanded;
}

}  // namespace volandra
