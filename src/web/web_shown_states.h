#pragma once
// The states on the screen, highlighted on the page's map beside it.

#include <span>

#include "machine/shown_states.h"

namespace volandra {

class WebShownStates : public ShownStates {
 public:
  void Show(std::span<const int> states) override;
};

}  // namespace volandra
