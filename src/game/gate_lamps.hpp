// The dark lamp beside a gated lock's dials or a board's tiles shows the sign of what it waits
// for (the clue's scene, or the socket's item); it is lit whenever that has been done, so the
// sign never says "not yet" to a lock or board that would already open.
#pragma once

#include <optional>
#include <string>

#include "shell/game_root.hpp"

namespace wrenholt::game {

// Whether the gate of a lock or board is open; nothing for an instance that has no gate.
std::optional<bool> gateOpen(const shell::GameState& s, const std::string& instance);

void registerGateLamps(shell::GameRoot& root);

}  // namespace wrenholt::game
