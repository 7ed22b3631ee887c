#include "host/silent_output.h"

namespace volandra {
namespace {

// No one hears the music, so no one waits for it.
class SilentOutput : public ToneOutput {
 public:
  void Play(const ToneEntry&) override {}
};

}  // namespace

std::unique_ptr<ToneOutput> MakeSilentOutput() {
  return std::make_unique<SilentOutput>();
}

}  // namespace volandra
