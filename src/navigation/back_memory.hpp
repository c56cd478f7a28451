// The one-step back memory: a forward move pushes the label it leaves, and at the save that
// follows the scene's entry the oldest label pushed becomes the back button's target.
#pragma once

#include <string>

#include "shell/game_state.hpp"

namespace wrenholt::navigation {

// A forward move leaves `label`: the back memory learns where from.
void rememberDeparture(shell::GameState& s, const std::string& label);
// Turns what the forward moves pushed into the back button's target (pFrame) and drops the
// newest label. Saved games rely on it running at every save, as it always has: a restored
// back stack reaches pFrame at the first scene's save.
void handOverBackMemory(shell::GameState& s);

}  // namespace wrenholt::navigation
