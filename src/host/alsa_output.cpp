#include "host/alsa_output.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "host/alsa_library.h"
#include "host/square_wave.h"

namespace volandra {
namespace {

constexpr unsigned kWantedRate = 48000;
// Small buffers, so that a tone starts within a few tens of milliseconds of its turn.
constexpr unsigned kWantedBufferMicroseconds = 20000;
constexpr unsigned kWantedPeriodMicroseconds = 5000;
// How long one wait for room in the buffer may take before the stop request is looked at again.
constexpr int kWaitMilliseconds = 20;
// A device that takes nothing for this long past an entry's end is given up for that entry.
constexpr double kStuckSeconds = 1.0;

void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

struct HwParamsDeleter {
  const AlsaLibrary* alsa;
  void operator()(snd_pcm_hw_params_t* params) const { alsa->hw_params_free(params); }
};
struct SwParamsDeleter {
  const AlsaLibrary* alsa;
  void operator()(snd_pcm_sw_params_t* params) const { alsa->sw_params_free(params); }
};

struct Setup {
  unsigned rate = kWantedRate;
  unsigned channels = 1;
  snd_pcm_uframes_t period = 0;
  snd_pcm_uframes_t buffer = 0;
};

bool Configure(const AlsaLibrary& alsa, snd_pcm_t* pcm, Setup& setup) {
  snd_pcm_hw_params_t* raw_hw = nullptr;
  if (alsa.hw_params_malloc(&raw_hw) < 0) return false;
  const std::unique_ptr<snd_pcm_hw_params_t, HwParamsDeleter> hw(raw_hw, HwParamsDeleter{&alsa});
  unsigned buffer_us = kWantedBufferMicroseconds;
  unsigned period_us = kWantedPeriodMicroseconds;
  if (alsa.hw_params_any(pcm, hw.get()) < 0 ||
      alsa.hw_params_set_access(pcm, hw.get(), SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
      alsa.hw_params_set_format(pcm, hw.get(), SND_PCM_FORMAT_S16) < 0 ||
      alsa.hw_params_set_channels_near(pcm, hw.get(), &setup.channels) < 0 ||
      alsa.hw_params_set_rate_near(pcm, hw.get(), &setup.rate, nullptr) < 0 ||
      alsa.hw_params_set_buffer_time_near(pcm, hw.get(), &buffer_us, nullptr) < 0 ||
      alsa.hw_params_set_period_time_near(pcm, hw.get(), &period_us, nullptr) < 0 ||
      alsa.hw_params(pcm, hw.get()) < 0 ||
      alsa.hw_params_get_period_size(hw.get(), &setup.period, nullptr) < 0 ||
      alsa.hw_params_get_buffer_size(hw.get(), &setup.buffer) < 0) {
    return false;
  }
  if (setup.channels == 0 || setup.rate == 0 || setup.period == 0) return false;

  snd_pcm_sw_params_t* raw_sw = nullptr;
  if (alsa.sw_params_malloc(&raw_sw) < 0) return false;
  const std::unique_ptr<snd_pcm_sw_params_t, SwParamsDeleter> sw(raw_sw, SwParamsDeleter{&alsa});
  // Start as soon as one period is there: a short tone alone must not wait for a full buffer.
  return alsa.sw_params_current(pcm, sw.get()) >= 0 &&
         alsa.sw_params_set_start_threshold(pcm, sw.get(), setup.period) >= 0 &&
         alsa.sw_params(pcm, sw.get()) >= 0;
}

}  // namespace

std::unique_ptr<AlsaOutput> AlsaOutput::Open() {
  const AlsaLibrary* alsa = LoadAlsaLibrary();
  if (alsa == nullptr) return nullptr;
  alsa->lib_error_set_handler(DiscardAlsaMessage);
  snd_pcm_t* pcm = nullptr;
  // Non-blocking: a busy device must not hang the open, and writes wait in slices that a stop
  // request can cut short.
  if (alsa->pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  Setup setup;
  if (!Configure(*alsa, pcm, setup)) {
    alsa->pcm_close(pcm);
    return nullptr;
  }
  return std::unique_ptr<AlsaOutput>(
      new AlsaOutput(*alsa, pcm, static_cast<int>(setup.rate), static_cast<int>(setup.channels),
                     setup.period, static_cast<double>(setup.buffer) / setup.rate));
}

AlsaOutput::AlsaOutput(const AlsaLibrary& alsa, snd_pcm_t* pcm, int sample_rate, int channels,
                       std::size_t period_frames, double buffer_seconds)
    : alsa_(alsa),
      pcm_(pcm),
      sample_rate_(sample_rate),
      channels_(channels),
      period_frames_(period_frames),
      buffer_seconds_(buffer_seconds) {}

AlsaOutput::~AlsaOutput() {
  alsa_.pcm_close(pcm_);
}

void AlsaOutput::Play(const ToneEntry& entry) {
  const auto start = std::chrono::steady_clock::now();
  const auto end = After(After(start, entry.sound_seconds), entry.silent_seconds);
  const SquareWave wave(entry, sample_rate_);
  std::vector<std::int16_t> mono(period_frames_);
  std::vector<std::int16_t> frames(period_frames_ * static_cast<std::size_t>(channels_));
  for (std::size_t first = 0; first < wave.Frames() && !failed_; first += period_frames_) {
    const std::size_t count = std::min(period_frames_, wave.Frames() - first);
    wave.Render(first, std::span(mono).first(count));
    for (std::size_t i = 0; i < count; ++i) {
      for (int c = 0; c < channels_; ++c) frames[i * channels_ + c] = mono[i];
    }
    if (!Write(frames.data(), count, After(end, kStuckSeconds))) break;
  }
  // Return when the entry's time is up, less what the device still holds. A device that paces the
  // writes is there already; one that takes samples faster than it plays (or has failed) is
  // paced by the clock instead.
  stop_.WaitUntil(end - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(buffer_seconds_)));
}

bool AlsaOutput::Write(const std::int16_t* frames, std::size_t count,
                       StopSignal::TimePoint give_up) {
  while (count > 0) {
    if (stop_.Stopped() || std::chrono::steady_clock::now() > give_up) return false;
    const snd_pcm_sframes_t written = alsa_.pcm_writei(pcm_, frames, count);
    if (written >= 0) {
      frames += written * channels_;
      count -= static_cast<std::size_t>(written);
    } else if (written == -EAGAIN) {
      alsa_.pcm_wait(pcm_, kWaitMilliseconds);
    } else if (alsa_.pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
      // An underrun (the queue had run empty) recovers; anything else ends the sound for the run.
      failed_ = true;
      return false;
    }
  }
  return true;
}

}  // namespace volandra
