#include "host/silent_output.h"

#include "host/stop_signal.h"

namespace volandra {
namespace {

class SilentOutput : public ToneOutput {
 public:
  void Play(const ToneEntry& entry) override {
    const auto sound_end = After(std::chrono::steady_clock::now(), entry.sound_seconds);
    stop_.WaitUntil(After(sound_end, entry.silent_seconds));
  }
  void Interrupt() override { stop_.Stop(); }

 private:
  StopSignal stop_;
};

}  // namespace

std::unique_ptr<ToneOutput> MakeSilentOutput() {
  return std::make_unique<SilentOutput>();
}

}  // namespace volandra
