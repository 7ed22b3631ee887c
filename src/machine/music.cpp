#include "machine/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "machine/ascii.h"

namespace volandra {
namespace {

// Octave 0, from C up to B; each octave up doubles.
constexpr std::array<double, 12> kOctaveZeroHz = {66.0, 70.1, 74.25, 78.4,  82.5,   88.0,
                                                  93.5, 99.0, 104.5, 110.0, 116.75, 123.75};
// Semitone of each letter A to G within its octave.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};

constexpr int kMinOctave = 0, kMaxOctave = 6;
constexpr int kMinLength = 1, kMaxLength = 64;
constexpr int kMinTempo = 32, kMaxTempo = 255;
// Large enough to be out of every range, small enough never to overflow.
constexpr int kNumberCap = 100000;

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == ',' || c == ';';
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipSeparators();
    return pos_ >= text_.size();
  }
  // The next character after any separators, upper-cased; '\0' at the end.
  char Peek() {
    SkipSeparators();
    return pos_ < text_.size() ? UpperAscii(text_[pos_]) : '\0';
  }
  void Advance() { ++pos_; }

  std::optional<int> Number() {
    if (!IsAsciiDigit(Peek())) return std::nullopt;
    int value = 0;
    while (pos_ < text_.size() && IsAsciiDigit(text_[pos_])) {
      value = std::min(value * 10 + (text_[pos_] - '0'), kNumberCap);
      ++pos_;
    }
    return value;
  }

 private:
  void SkipSeparators() {
    while (pos_ < text_.size() && IsSeparator(text_[pos_])) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// A note's or rest's optional length and dots, as seconds.
double ReadDuration(Reader& reader, const MusicPlayerState& state) {
  int length = state.default_length;
  if (const auto number = reader.Number(); number && InRange(*number, kMinLength, kMaxLength)) {
    length = *number;
  }
  double duration = 240.0 / state.tempo / length;
  double addition = duration / 2;
  while (reader.Peek() == '.') {
    reader.Advance();
    duration += addition;
    addition /= 2;
  }
  return duration;
}

ToneEntry ReadNote(Reader& reader, char letter, const MusicPlayerState& state) {
  int semitone = kLetterSemitone[letter - 'A'];
  const char accidental = reader.Peek();
  if (accidental == '#' || accidental == '+') {
    reader.Advance();
    ++semitone;
  } else if (accidental == '-') {
    reader.Advance();
    --semitone;
  }
  // B# and C- cross into the neighbouring octave.
  int octave = state.octave;
  if (semitone < 0) {
    semitone += 12;
    --octave;
  } else if (semitone > 11) {
    semitone -= 12;
    ++octave;
  }
  const double duration = ReadDuration(reader, state);
  return ToneEntry{std::ldexp(kOctaveZeroHz[semitone], octave), duration * 7 / 8, duration / 8};
}

// Sets a setting from the number that follows, when there is one in range.
void ReadSetting(Reader& reader, int& setting, int low, int high) {
  if (const auto number = reader.Number(); number && InRange(*number, low, high)) {
    setting = *number;
  }
}

}  // namespace

std::vector<ToneEntry> ParseMusic(std::string_view text, MusicPlayerState& state) {
  std::vector<ToneEntry> entries;
  Reader reader(text);
  while (!reader.AtEnd()) {
    const char command = reader.Peek();
    reader.Advance();
    switch (command) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G':
        entries.push_back(ReadNote(reader, command, state));
        break;
      case 'P':
        entries.push_back(ToneEntry{0, 0, ReadDuration(reader, state)});
        break;
      case 'O':
        ReadSetting(reader, state.octave, kMinOctave, kMaxOctave);
        break;
      case 'L':
        ReadSetting(reader, state.default_length, kMinLength, kMaxLength);
        break;
      case 'T':
        ReadSetting(reader, state.tempo, kMinTempo, kMaxTempo);
        break;
      case 'M': {
        const char mode = reader.Peek();
        if (mode == 'B') state.background = true;
        if (mode == 'B' || mode == 'F' || mode == 'N' || mode == 'L' || mode == 'S') {
          reader.Advance();
        }
        break;
      }
      default:
        break;
    }
  }
  return entries;
}

}  // namespace volandra
