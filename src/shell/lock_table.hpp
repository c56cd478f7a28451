// The eleven dial locks and the tile-exchange grid as the record and the scenes both need them:
// a lock's dial list arrN has one place per dial of its solution.
#pragma once

#include <array>

#include "platform/fixed_list.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::shell {

struct DialLock {
    int n;             // drwN, arrN, chkN, fundrwN
    int frames;        // M: a dial shows frames 1 to M
    int restartFrame;  // W: what follows frame M
    platform::FixedList<int, 14> solution;
    enum class Gate { None, Hint, Socket } gate;
    int gateFlag;     // hintN or ckkN
    int workedFrame;  // the root frame where its dials are tapped
    // It stands only where it is worked, so its binding there sets the dials, not its own frame.
    bool dialsSetByBinding = false;
};

inline constexpr std::array<DialLock, 11> kDialLocks{{
    {1, 4, 1, {4, 2, 1, 3}, DialLock::Gate::Hint, 1, frameOf("s31")},
    {2, 4, 1, {4, 3, 1, 2, 2, 1, 2, 4, 3, 4, 1, 3, 1}, DialLock::Gate::Socket, 4, frameOf("s29")},
    {4, 3, 1, {1, 3, 2, 3, 1, 3, 2, 3, 1}, DialLock::Gate::None, 0, frameOf("s39")},
    {5, 2, 1, {1, 2, 2, 1, 1}, DialLock::Gate::Hint, 3, frameOf("s49")},
    {6, 4, 1, {3, 1, 4, 2}, DialLock::Gate::None, 0, frameOf("s43")},
    {7, 6, 1, {4, 6, 2, 1, 5}, DialLock::Gate::Hint, 5, frameOf("s51")},
    {8, 4, 2, {4, 2, 3}, DialLock::Gate::None, 0, frameOf("s13"), true},
    {13, 3, 1, {3, 1, 2, 2}, DialLock::Gate::None, 0, frameOf("s53")},
    {14, 2, 1, {1, 1, 2, 2, 2, 1, 2, 1, 1, 1, 2, 1, 2, 2}, DialLock::Gate::None, 0, frameOf("s55")},
    {16, 2, 1, {1, 2, 2, 2, 1}, DialLock::Gate::Hint, 7, frameOf("s18"), true},
    {17, 4, 1, {3, 1, 4, 2}, DialLock::Gate::None, 0, frameOf("s61")},
}};

// The grid keeps its tiles' colours in arr3: the root frame where it is worked, its solved flag
// (chk), the colours a new game deals and the colour each tile shows when sorted.
inline constexpr const char* kGridInstance = "bwa1";
inline constexpr int kGridList = 3;
inline constexpr int kGridFrame = frameOf("s47");
inline constexpr int kGridSolvedFlag = 3;
inline constexpr std::array<int, 16> kGridStart{1, 4, 3, 2, 2, 1, 4, 3, 2, 4, 1, 3, 3, 2, 1, 4};
inline constexpr std::array<int, 16> kGridSolution{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};

}  // namespace wrenholt::shell
