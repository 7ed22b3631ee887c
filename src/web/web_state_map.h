#pragma once
// The page's map of the states, drawn from the outlines the review's braille map uses, so that
// the site carries them once.

namespace volandra {

// Gives the page every state's name, capital and outline; called once, after the first screen and
// before the program shows any state.
void DrawPageMap();

}  // namespace volandra
