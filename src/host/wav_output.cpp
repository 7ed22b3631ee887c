/*
 * Writes tones as 16-bit samples behind a 44-byte WAV header. Create opens the file, finds out
 * whether it can be sought in and writes a first header; Play then appends a tone block by block,
 * and UpdateSizes goes back over the size fields after each block. The first failed write sets
 * failed_ and is noted in the shared WriteFailure; from then on nothing is written, yet Play still
 * waits out the tone's time.
 */
#include "host/wav_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "host/bounded_file.h"
#include "host/option_file.h"
#include "host/square_wave.h"
#include "machine/printer.h"
#include "machine/shown_text.h"

namespace volandra {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kBytesPerSample = 2;
// The RIFF size fields are 32 bits; samples beyond that are dropped, the timing is kept.
constexpr std::uint32_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;
// A stream's sizes: the largest, as for a file of unknown length.
constexpr std::uint32_t kStreamSize = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kChunkFrames = 4096;
// Where the two size fields stand in the header.
constexpr off_t kRiffSizeAt = 4;
constexpr off_t kDataSizeAt = 40;

// Lowest byte first, whatever the host's byte order: 0x1234 with a count of 2 gives 34, then 12
// (hex).
void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Header(std::uint32_t riff_size, std::uint32_t data_size) {
  std::string header = "RIFF";
  PutLittleEndian(header, riff_size, 4);
  header += "WAVEfmt ";
  PutLittleEndian(header, 16, 4);  // fmt chunk size
  PutLittleEndian(header, 1, 2);   // PCM
  PutLittleEndian(header, 1, 2);   // mono
  PutLittleEndian(header, WavOutput::kSampleRate, 4);
  PutLittleEndian(header, WavOutput::kSampleRate * kBytesPerSample, 4);  // bytes per second
  PutLittleEndian(header, kBytesPerSample, 2);                           // block align
  PutLittleEndian(header, 8 * kBytesPerSample, 2);                       // bits per sample
  header += "data";
  PutLittleEndian(header, data_size, 4);
  return header;
}

}  // namespace

Outcome<std::unique_ptr<WavOutput>> WavOutput::Create(const std::string& path,
                                                      WriteFailure& failure) {
  // A FIFO's reader gets as long to come, and to take each block, as a printer's.
  const Outcome<int> fd = CreateOptionFile(path, kPrinterTime);
  if (!fd) return Failure{"cannot write the sound file " + ShownName(path) + ": " + fd.words()};
  // A pipe cannot be sought in, so its header must be final when first written. A seekable file
  // starts as a valid empty one, with sizes 36 and 0.
  const bool seekable = lseek(*fd, 0, SEEK_CUR) >= 0;
  std::unique_ptr<WavOutput> output(new WavOutput(*fd, ShownName(path), seekable, failure));
  const std::string header =
      seekable ? Header(kHeaderBytes - 8, 0) : Header(kStreamSize, kStreamSize);
  if (!output->Write(header)) return Failure{failure.Words()};
  return output;
}

WavOutput::WavOutput(int fd, std::string path, bool seekable, WriteFailure& failure)
    : fd_(fd), path_(std::move(path)), seekable_(seekable), failure_(failure) {}

WavOutput::~WavOutput() {
  // Closing can be the first call to report a delayed write error; after an earlier failure there
  // is nothing to add.
  if (close(fd_) != 0 && !failed_) {
    failure_.Note("cannot write to " + path_ + ": " + std::strerror(errno));
  }
}

bool WavOutput::Write(std::string_view bytes) {
  if (failed_) return false;
  const Outcome<> written = WriteAllWithin(fd_, bytes, path_, "the sound",
                                           std::chrono::steady_clock::now() + kPrinterTime);
  if (written) return true;
  failed_ = true;
  failure_.Note(written.words());
  return false;
}

void WavOutput::UpdateSizes() {
  if (!seekable_ || failed_) return;
  std::string riff, data;
  PutLittleEndian(riff, kHeaderBytes - 8 + data_bytes_, 4);
  PutLittleEndian(data, data_bytes_, 4);
  // pwrite leaves the file offset where it was, so the next block still lands after the last
  // sample.
  if (pwrite(fd_, riff.data(), 4, kRiffSizeAt) != 4 ||
      pwrite(fd_, data.data(), 4, kDataSizeAt) != 4) {
    failed_ = true;
    failure_.Note("cannot write to " + path_ + ": " + std::strerror(errno));
  }
}

void WavOutput::Play(const ToneEntry& entry) {
  const auto start = std::chrono::steady_clock::now();
  const SquareWave wave(entry, kSampleRate);
  std::vector<std::int16_t> samples(kChunkFrames);
  std::string bytes;
  for (std::size_t first = 0; first < wave.Frames() && !failed_; first += kChunkFrames) {
    // The whole samples that still fit: an odd byte left over is rounded away, so no sample is cut
    // in half. At zero the writing ends and only the wait remains.
    const std::size_t room = (kMaxDataBytes - data_bytes_) / kBytesPerSample;
    const std::size_t count = std::min({kChunkFrames, wave.Frames() - first, room});
    if (count == 0) break;
    wave.Render(first, std::span(samples).first(count));
    bytes.clear();
    for (std::size_t i = 0; i < count; ++i) {
      PutLittleEndian(bytes, static_cast<std::uint16_t>(samples[i]), kBytesPerSample);
    }
    if (!Write(bytes)) break;
    // Counted only once the whole block is written, so the header never claims samples that are
    // not there.
    data_bytes_ += static_cast<std::uint32_t>(bytes.size());
    UpdateSizes();
  }
  // Measured from the start of the call, so that the time spent on rendering and writing does not
  // lengthen the tone.
  stop_.WaitUntil(After(After(start, entry.sound_seconds), entry.silent_seconds));
}

}  // namespace volandra
