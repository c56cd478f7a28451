// The eleven dial locks and the tile-exchange grid: dials step through their symbols on a tap,
// and a lock whose dials show its solution (and whose clue or socket gate is passed) opens.
#pragma once

#include <array>
#include <vector>

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

struct DialLock {
    int n;             // drwN, arrN, chkN, fundrwN
    int frames;        // M: a dial shows frames 1 to M
    int restartFrame;  // W: what follows frame M
    std::vector<int> solution;
    enum class Gate { None, Hint, Socket } gate;
    int gateFlag;     // hintN or ckkN
    int workedFrame;  // the root frame where its dials are tapped
};

const std::vector<DialLock>& dialLocks();

// Registers the lock and grid clips' own frame actions.
void registerLockFrames(shell::GameRoot& root);

// The dial set-up of a lock in the frame where it is worked, then open if solved.
void bindLock(shell::GameRoot& root, const DialLock& lock);
// The same for the grid.
void bindGrid(shell::GameRoot& root);

// The root frame where the grid is worked, its solved flag (chk) and the colour each of its
// tiles shows when it is sorted.
inline constexpr int kGridFrame = 51;
inline constexpr int kGridSolvedFlag = 3;
inline constexpr std::array<int, 16> kGridSolution{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};

}  // namespace wrenholt::scenes
