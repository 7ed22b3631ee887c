/*
 * Puts off opening a tone device until the first Play, then forwards calls to it. An open that
 * yields nothing is not retried, and tones are then dropped silently.
 */
#include "host/first_tone_output.h"

#include <mutex>
#include <utility>

namespace volandra {
namespace {

class OpenedAtFirstTone : public ToneOutput {
 public:
  explicit OpenedAtFirstTone(std::function<std::unique_ptr<ToneOutput>()> open)
      : open_(std::move(open)) {}

  void Play(const ToneEntry& entry) override {
    ToneOutput* device = nullptr;
    {
      // Held during the open, so an Interrupt either prevents it or waits and reaches the new
      // device.
      std::lock_guard lock(mutex_);
      if (open_) {
        if (!interrupted_) device_ = open_();
        open_ = nullptr;
      }
      device = device_.get();
    }
    // Played outside the lock, so that Interrupt can take the mutex while a tone sounds.
    if (device != nullptr) device->Play(entry);
  }

  void Interrupt() override {
    std::lock_guard lock(mutex_);
    interrupted_ = true;
    if (device_) device_->Interrupt();
  }

 private:
  std::mutex mutex_;
  std::function<std::unique_ptr<ToneOutput>()> open_;  // empty once tried
  std::unique_ptr<ToneOutput> device_;
  bool interrupted_ = false;
};

}  // namespace

std::unique_ptr<ToneOutput> MakeOpenedAtFirstTone(
    std::function<std::unique_ptr<ToneOutput>()> open) {
  return std::make_unique<OpenedAtFirstTone>(std::move(open));
}

}  // namespace volandra
