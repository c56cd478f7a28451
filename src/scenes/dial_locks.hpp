// The eleven dial locks and the tile-exchange grid: dials step through their symbols on a tap,
// and a lock whose dials show its solution (and whose clue or socket gate is passed) opens.
#pragma once

#include "shell/lock_table.hpp"

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

using shell::DialLock;

// Registers the lock and grid clips' own frame actions.
void registerLockFrames(shell::GameRoot& root);

// The dial set-up of a lock in the frame where it is worked, then open if solved.
void bindLock(shell::GameRoot& root, const DialLock& lock);
// The same for the grid.
void bindGrid(shell::GameRoot& root);

}  // namespace wrenholt::scenes
