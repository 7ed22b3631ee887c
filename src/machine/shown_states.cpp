/*
 * Hands every caller the same do-nothing object, built on the first call and kept until exit.
 */
#include "machine/shown_states.h"

namespace volandra {
namespace {

class IgnoredShownStates : public ShownStates {
 public:
  void Show(std::span<const int>) override {}
};

}  // namespace

ShownStates& NoShownStates() {
  static IgnoredShownStates ignored;
  return ignored;
}

}  // namespace volandra
