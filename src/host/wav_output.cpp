/*
 * Writes tones as samples behind a header whose sizes are known only at the end. Create writes the
 * header with a data size of zero, Play appends samples and counts their bytes in data_bytes_, and
 * the destructor goes back to write the header again with the count. Interrupt signals the same
 * stop_ that Play waits on.
 */
#include "host/wav_output.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include "host/square_wave.h"

namespace volandra {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kBytesPerSample = 2;
// The RIFF size fields are 32 bits; samples beyond that are dropped, the timing is kept.
constexpr std::uint32_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;
constexpr std::size_t kChunkFrames = 4096;

// Shifting out the low byte first gives the file's byte order on any host.
void PutLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void WriteHeader(std::ofstream& file, std::uint32_t data_bytes) {
  file.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 plus the data.
  PutLittleEndian(file, kHeaderBytes - 8 + data_bytes, 4);
  file.write("WAVEfmt ", 8);
  PutLittleEndian(file, 16, 4);  // fmt chunk size
  PutLittleEndian(file, 1, 2);   // PCM
  PutLittleEndian(file, 1, 2);   // mono
  PutLittleEndian(file, WavOutput::kSampleRate, 4);
  PutLittleEndian(file, WavOutput::kSampleRate * kBytesPerSample, 4);  // bytes per second
  PutLittleEndian(file, kBytesPerSample, 2);                           // block align
  PutLittleEndian(file, 8 * kBytesPerSample, 2);                       // bits per sample
  file.write("data", 4);
  PutLittleEndian(file, data_bytes, 4);
}

}  // namespace

std::unique_ptr<WavOutput> WavOutput::Create(const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return nullptr;
  WriteHeader(file, 0);
  if (!file) return nullptr;
  return std::unique_ptr<WavOutput>(new WavOutput(std::move(file)));
}

WavOutput::WavOutput(std::ofstream file) : file_(std::move(file)) {}

WavOutput::~WavOutput() {
  file_.seekp(0);
  WriteHeader(file_, data_bytes_);
}

void WavOutput::Play(const ToneEntry& entry) {
  // Taken before rendering, so that the time spent writing counts towards the tone's length.
  const auto start = std::chrono::steady_clock::now();
  const SquareWave wave(entry, kSampleRate);
  std::vector<std::int16_t> samples(kChunkFrames);
  for (std::size_t first = 0; first < wave.Frames() && file_; first += kChunkFrames) {
    const std::size_t room = (kMaxDataBytes - data_bytes_) / kBytesPerSample;
    // 10000 frames go out as 4096, 4096 and 1808.
    const std::size_t count = std::min({kChunkFrames, wave.Frames() - first, room});
    // No room is left in the file: the samples are dropped, but the wait below still runs.
    if (count == 0) break;
    wave.Render(first, std::span(samples).first(count));
    for (std::size_t i = 0; i < count; ++i) {
      PutLittleEndian(file_, static_cast<std::uint16_t>(samples[i]), kBytesPerSample);
    }
    data_bytes_ += static_cast<std::uint32_t>(count * kBytesPerSample);
  }
  stop_.WaitUntil(After(After(start, entry.sound_seconds), entry.silent_seconds));
}

}  // namespace volandra
