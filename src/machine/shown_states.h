#pragma once
// The states whose facts the screen shows now, told to the host so that it can point them out
// beside the screen (the browser edition's map). The activities tell it once a state's summary,
// a search's finds or a judged answer is on the screen, and tell it "none" before the screen
// moves on; the state of a question that waits for its answer is never told. The terminal
// edition has nothing beside the screen.

#include <span>

namespace volandra {

class ShownStates {
 public:
  virtual ~ShownStates() = default;
  // The states (1 to 50) on the screen now, in any order; empty for none. Replaces the last set.
  virtual void Show(std::span<const int> states) = 0;

  void ShowOne(int state) { Show(std::span<const int>(&state, 1)); }
  void Clear() { Show({}); }
};

// For a host without anything beside the screen: ignores what it is told.
ShownStates& NoShownStates();

}  // namespace volandra
