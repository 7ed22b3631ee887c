#include "machine/key_decoder.h"

#include "machine/ascii.h"
#include "machine/cp437.h"
#include "machine/terminal.h"

namespace volandra {
namespace {

constexpr char kEsc = 0x1B;
// Longer escape sequences are not keys; they are dropped whole, to their last byte, so that no
// part of one is taken as typed text.
constexpr std::size_t kLongestSequence = 32;

// The bytes of a CSI sequence (ESC [) or an SS3 one (ESC O) before its final byte.
bool IsInsideSequence(char kind, char c) {
  if (kind == '[') return c >= 0x20 && c <= 0x3F;
  return IsAsciiDigit(c) || c == ';';
}

bool IsFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}

// The scan code of the cursor, editing and function keys shared by CSI and SS3 sequences.
int CursorScan(char final) {
  switch (final) {
    case 'A':
      return kScanUp;
    case 'B':
      return kScanDown;
    case 'C':
      return kScanRight;
    case 'D':
      return kScanLeft;
    case 'H':
      return kScanHome;
    case 'F':
      return kScanEnd;
    case 'P':
      return kScanF1;
    case 'Q':
      return kScanF1 + 1;
    case 'R':
      return kScanF1 + 2;
    case 'S':
      return kScanF1 + 3;
    default:
      return 0;
  }
}

// ESC [ n ~ as sent by xterm, the Linux console, rxvt and tmux.
int TildeScan(int n) {
  switch (n) {
    case 1:
    case 7:
      return kScanHome;
    case 2:
      return kScanInsert;
    case 3:
      return kScanDelete;
    case 4:
    case 8:
      return kScanEnd;
    case 5:
      return kScanPgUp;
    case 6:
      return kScanPgDn;
    case 23:
      return kScanF11;
    case 24:
      return kScanF12;
    default:
      break;
  }
  if (n >= 11 && n <= 15) return kScanF1 + (n - 11);
  if (n >= 17 && n <= 21) return kScanF1 + 5 + (n - 17);
  return 0;
}

std::string CsiKey(char final, std::string_view parameters) {
  if (final == 'Z') return ExtendedKey(15);  // Shift+Tab
  int scan = 0;
  if (final == '~') {
    int n = 0;
    for (char c : parameters) {
      if (!IsAsciiDigit(c)) break;
      n = n * 10 + (c - '0');
      if (n > 1000) break;
    }
    scan = TildeScan(n);
  } else {
    scan = CursorScan(final);
  }
  return scan != 0 ? ExtendedKey(scan) : std::string();
}

// The application keypad (ESC O p to ESC O y and friends) types what its keys show.
std::string Ss3Key(char final) {
  if (int scan = CursorScan(final); scan != 0) return ExtendedKey(scan);
  if (final == 'M') return std::string(1, 0x0D);
  if (final >= 'p' && final <= 'y') return std::string(1, static_cast<char>('0' + (final - 'p')));
  constexpr std::string_view kFrom = "jklmnoX";
  constexpr std::string_view kTo = "*+,-./=";
  if (auto at = kFrom.find(final); at != std::string_view::npos) return std::string(1, kTo[at]);
  return {};
}

// Alt with a letter or digit: the PC's scan code of that key. Shift folds by ASCII alone: under a
// Turkish locale the C library would not fold "I".
int AltScan(char c) {
  constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM", "1234567890"};
  constexpr int kFirstScan[] = {16, 30, 44, 120};
  for (int row = 0; row < 4; ++row) {
    if (auto at = kRows[row].find(UpperAscii(c)); at != std::string_view::npos) {
      return kFirstScan[row] + static_cast<int>(at);
    }
  }
  return 0;
}

std::string CodeKey(std::optional<std::uint8_t> code) {
  return code ? std::string(1, static_cast<char>(*code)) : std::string();
}

}  // namespace

KeyDecoder::KeyDecoder(const std::array<char32_t, 128>& high_bytes) : high_bytes_(high_bytes) {}

void KeyDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
}

std::optional<std::string> KeyDecoder::NextKey(bool input_paused) {
  for (;;) {
    if (dropping_) DropRestOfSequence();
    if (dropping_ || pending_.empty()) break;
    std::string key;
    std::size_t length = pending_[0] == kEsc ? DecodeEscape(&key) : DecodeCharacter(&key);
    if (length == 0) {
      if (!input_paused) return std::nullopt;
      // Nothing more is coming: a lone ESC is the key, a cut-off character is dropped.
      length = 1;
      if (pending_[0] == kEsc) key = std::string(1, kEsc);
    }
    pending_.erase(0, length);
    if (!key.empty()) return key;
  }
  // A sequence cut off by a pause is over.
  if (input_paused) dropping_.reset();
  return std::nullopt;
}

void KeyDecoder::DropRestOfSequence() {
  std::size_t end = 0;
  while (end < pending_.size() && IsInsideSequence(*dropping_, pending_[end])) ++end;
  if (end == pending_.size()) {
    pending_.clear();
    return;
  }
  // Its final byte ends it; any other byte broke it off and is read afresh.
  pending_.erase(0, IsFinalByte(pending_[end]) ? end + 1 : end);
  dropping_.reset();
}

std::size_t KeyDecoder::DecodeEscape(std::string* key) {
  const std::string_view p = pending_;
  if (p.size() < 2) return 0;
  const char kind = p[1];
  if (kind == '[' || kind == 'O') {
    if (p.size() < 3) return 0;
    if (kind == '[' && p[2] == '[') {  // Linux console F1 to F5: ESC [ [ A to E
      if (p.size() < 4) return 0;
      if (p[3] >= 'A' && p[3] <= 'E') *key = ExtendedKey(kScanF1 + (p[3] - 'A'));
      return 4;
    }
    std::size_t end = 2;
    if (kind == '[') {
      while (end < p.size() && p[end] >= 0x30 && p[end] <= 0x3F) ++end;
      while (end < p.size() && p[end] >= 0x20 && p[end] <= 0x2F) ++end;
    } else {
      while (end < p.size() && IsInsideSequence(kind, p[end])) ++end;
    }
    // Too long to be a key: dropped at the same length whether or not its end has come yet, so
    // that the keys never depend on how the terminal's bytes were split into reads; the rest of
    // it is dropped as it comes.
    if (end > kLongestSequence) {
      dropping_ = kind;
      return kLongestSequence + 1;
    }
    if (end == p.size()) return 0;
    const char final = p[end];
    if (!IsFinalByte(final)) return end;  // broken off: the odd byte is read afresh
    *key = kind == '[' ? CsiKey(final, p.substr(2, end - 2)) : Ss3Key(final);
    return end + 1;
  }
  if (int scan = AltScan(kind); scan != 0) {
    *key = ExtendedKey(scan);
    return 2;
  }
  // ESC before anything else is the ESC key; the byte after it is read on its own.
  *key = std::string(1, kEsc);
  return 1;
}

std::size_t KeyDecoder::DecodeCharacter(std::string* key) const {
  const auto lead = static_cast<unsigned char>(pending_[0]);
  if (lead < 0x80) {
    if (lead == 0) {
      *key = ExtendedKey(3);  // Ctrl+@, as the PC reports it
    } else if (lead == 0x7F) {
      *key = std::string(1, 0x08);  // the Backspace key of most terminals sends DEL
    } else {
      *key = std::string(1, static_cast<char>(lead));
    }
    return 1;
  }
  if (high_bytes_) {
    if (char32_t c = (*high_bytes_)[lead - 0x80]; c != 0) *key = CodeKey(Cp437FromUnicode(c));
    return 1;
  }
  std::size_t length;
  char32_t c;
  char32_t least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return 1;  // not a lead byte
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= pending_.size()) return 0;
    const auto next = static_cast<unsigned char>(pending_[i]);
    if ((next & 0xC0) != 0x80) return i;  // cut short: drop what came so far
    c = (c << 6) | (next & 0x3F);
  }
  const bool valid = c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  if (valid) *key = CodeKey(Cp437FromUnicode(c));
  return length;
}

}  // namespace volandra
