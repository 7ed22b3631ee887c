/*
 * Passes the states on as a pointer and a count; an empty span gives count 0.
 */
#include "web/web_shown_states.h"

#include "web/browser.h"

namespace volandra {

void WebShownStates::Show(std::span<const int> states) {
  volandra_show_states(states.data(), static_cast<int>(states.size()));
}

}  // namespace volandra
