/*
 * Plays short tones through the WAV, the silent and the opened-at-first-tone output and checks the
 * bytes written, the time taken and the devices opened. The WAV cases read the file back and take
 * its header and samples apart with LittleEndian, in one test after the output has closed and in
 * another while it is still open. The others need no sound device: a time limit shows that silence
 * does not wait, and CountingDevice counts openings and entries.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/first_tone_output.h"
#include "host/silent_output.h"
#include "host/sound_queue.h"
#include "host/wav_output.h"
#include "support/scripted_machine.h"
#include "support/sign_changes.h"

namespace volandra {
namespace {

using Clock = std::chrono::steady_clock;

// Goes from the last byte down, so the first byte ends up lowest: 80 BB 00 00 gives 0xBB80, which
// is 48000. The bytes are read unchecked, so callers test the size first.
std::uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

TEST(WavOutputTest, WritesHeaderAndSamplesOfEveryEntryInItsTime) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("volandra-wav-" + std::to_string(getpid()) + ".wav");
  const auto start = Clock::now();
  WriteFailure failure;
  {
    auto output = WavOutput::Create(path.string(), failure);
    ASSERT_TRUE(output) << output.words();
    (*output)->Play(ToneEntry{440, 0.1, 0.05});
    (*output)->Play(ToneEntry{0, 0, 0.05});
  }
  EXPECT_EQ(failure.Words(), "");
  // The entries last 0.1 + 0.05 and 0.05 seconds, 0.2 in all; 195 ms leaves a little room below
  // that.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(195));

  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove(path);
  const std::size_t frames = 48000 / 5;  // 0.2 s
  ASSERT_EQ(bytes.size(), 44 + 2 * frames);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out the 8 bytes of its own tag and size: a file of 44 + 2 x 9600 = 19244
  // bytes gives 19236 here.
  EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);
  EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);  // PCM
  EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u);  // mono
  EXPECT_EQ(LittleEndian(bytes, 24, 4), 48000u);
  EXPECT_EQ(LittleEndian(bytes, 28, 4), 96000u);
  EXPECT_EQ(LittleEndian(bytes, 32, 2), 2u);
  EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(LittleEndian(bytes, 40, 4), 2 * frames);

  std::vector<std::int16_t> samples;
  for (std::size_t i = 44; i < bytes.size(); i += 2) {
    // Values from 32768 up become negative here: FF FF reads as 65535 and is the sample -1.
    samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, i, 2)));
  }
  const std::vector<std::int16_t> tone(samples.begin(), samples.begin() + 4800);
  // The fades keep both ends of the tone quiet.
  EXPECT_EQ(tone.front(), 0);
  EXPECT_LT(std::abs(tone.back()), 200);
  // 440 Hz for 0.1 s is 44 cycles with two sign changes each, so about 88; the ends of the tone
  // may shift that by a couple.
  EXPECT_NEAR(SignChanges(tone), 2 * 44, 2);
  for (std::size_t i = 4800; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << i;
}

TEST(WavOutputTest, CannotBeCreatedInAMissingFolder) {
  WriteFailure failure;
  const auto output = WavOutput::Create("/nonexistent-volandra-dir/out.wav", failure);
  ASSERT_FALSE(output);
  EXPECT_EQ(output.words(),
            "cannot write the sound file /nonexistent-volandra-dir/out.wav: No such file or "
            "directory");
}

// A run can end by any signal, SIGKILL too, between two tones: the file is a whole WAV file at
// every moment, its sizes those of the samples written.
TEST(WavOutputTest, TheHeaderHoldsTheSizesWrittenSoFar) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "run.wav";
  WriteFailure failure;
  auto output = WavOutput::Create(path.string(), failure);
  ASSERT_TRUE(output) << output.words();
  for (const double seconds : {0.0, 0.05, 0.2}) {
    (*output)->Play(ToneEntry{440, seconds, 0});
    // Read while the output is still open, so the sizes and samples have to reach the file during
    // Play, not when it closes.
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8) << seconds;
    EXPECT_EQ(LittleEndian(bytes, 40, 4), bytes.size() - 44) << seconds;
  }
}

// A full disk is told with the reason, before the screen would take over.
TEST(WavOutputTest, AFileThatCannotBeWrittenIsTold) {
  WriteFailure failure;
  // /dev/full opens normally but fails each write with ENOSPC, so Create can only notice by
  // writing something itself.
  const auto output = WavOutput::Create("/dev/full", failure);
  ASSERT_FALSE(output);
  EXPECT_EQ(output.words(), "cannot write to /dev/full: No space left on device");
}

TEST(SilentOutputTest, EntriesFinishAtOnceSoTheQueueNeverHoldsTheProgram) {
  // More than a full queue of long tones: with no one to hear them, nothing waits.
  const auto start = Clock::now();
  {
    ThreadedSoundQueue queue(MakeSilentOutput());
    // Forty entries of 20 seconds would take 800 seconds if they were played in real time.
    for (int i = 0; i < 40; ++i) queue.Add(ToneEntry{440, 10, 10});
    queue.WaitUntilPlayed();
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

// A stand-in device that counts its openings and entries.
struct CountingDevice {
  int opened = 0;
  int played = 0;
  bool opens = true;
  std::unique_ptr<ToneOutput> Open() {
    ++opened;
    if (!opens) return nullptr;
    struct Output : ToneOutput {
      explicit Output(int& played) : played(played) {}
      void Play(const ToneEntry&) override { ++played; }
      int& played;
    };
    // The output keeps a reference to the counter, so the device must outlive it; the tests
    // declare the device first.
    return std::make_unique<Output>(played);
  }
};

TEST(OpenedAtFirstToneTest, OpensOnceAtTheFirstToneAndFallsSilentWhenNoDeviceOpens) {
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens);
    CountingDevice device;
    device.opens = opens;
    auto output = MakeOpenedAtFirstTone([&] { return device.Open(); });
    EXPECT_EQ(device.opened, 0);
    output->Play(ToneEntry{440, 10, 0});  // finishes at once where nothing opened
    output->Play(ToneEntry{440, 10, 0});
    // One opening for two tones holds in both rounds, so a failed attempt is not repeated at the
    // next tone.
    EXPECT_EQ(device.opened, 1);
    EXPECT_EQ(device.played, opens ? 2 : 0);
  }
}

TEST(OpenedAtFirstToneTest, StoppedBeforeTheFirstToneOpensNothing) {
  CountingDevice device;
  auto output = MakeOpenedAtFirstTone([&] { return device.Open(); });
  output->Interrupt();
  output->Play(ToneEntry{440, 10, 0});
  EXPECT_EQ(device.opened, 0);
}

}  // namespace
}  // namespace volandra
